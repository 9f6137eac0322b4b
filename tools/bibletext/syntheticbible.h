#pragma once

#include "text/bibletextfile.h"

// A made-up Bible text of full size in the real numbering: the 73 books with
// their chapters and verses (versificationtable.cpp), Esther's lettered
// verses, and each book given the number of pairs the book index gives it by
// combining verses; Bangla verse texts of realistic length. The same on every
// call.
QList<Pair> syntheticBible();

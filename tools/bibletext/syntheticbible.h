#pragma once

#include "text/bibletextfile.h"

// A made-up Bible text of full size: the 73 books of the book index with the
// number of pairs it gives each (404 for the last), Matthew 1:1 where the
// index puts Matthew, a combined verse now and then, and Bangla verse texts
// of realistic length. The same on every call.
QList<Pair> syntheticBible();

#pragma once

class QAbstractItemView;

// A row whose text the view cannot show whole tells it in full in its tooltip.
void tellCutRowsInFull(QAbstractItemView *view);

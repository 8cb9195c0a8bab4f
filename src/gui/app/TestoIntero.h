// A coupon's text shown whole inside its room: the coupons print the picture
// of their window, so a label that cuts its text would cut it on the paper.
#pragma once

#include <QFont>
#include <QRect>

class QLabel;

// The label's text in `carattere` where it fits on one line in the label's
// own place; else the label takes `riquadro` (its room on the coupon, in its
// parent's coordinates), breaks the text over lines when `aCapo`, and its type
// shrinks by half points (to 6 at the least) until the whole text fits there.
void TestoIntero(QLabel* etichetta, const QFont& carattere, const QRect& riquadro, bool aCapo = false);

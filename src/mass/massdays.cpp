/*
 * Computes the anchors of a moment's year through a clock fixed at that moment.
 */
#include "massdays.h"

#include "calendar/clock.h"

namespace MassDays {

void ensureAnchors(const QDateTime &moment)
{
    Module1::ensurePonjika(FixedClock(moment));
}

} // namespace MassDays

#pragma once

#include <QStringList>

namespace Module1 {

// The memorials of the year in table order: entry i of the Mass memorial table
// has date key dateKeys[i] (such as "2.1.") and identity line identityLines[i]
// (line i of the memorial titles asked with "it", the key of a user's choice).
struct MemorialIndex
{
    QStringList dateKeys;
    QStringList identityLines;
};

} // namespace Module1

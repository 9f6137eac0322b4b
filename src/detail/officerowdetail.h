#pragma once

#include <QString>
#include <optional>

// The selected row of the Office list and the Office pickers' state.
struct OfficeRowInput
{
    int litList = 0; // 0 to 4 the seasons, 6 Feasts and Solemnities, 7 Memorials
    int hour = 0; // 0 Lauds, 1 little Hours, 2 Vespers, 3 Office of Readings, 4 Compline, 5 Invitatory
    int row = -1; // -1: no row selected
    int rowCount = 0;
    int rowTag = 0; // 1: skipped or moved this year
    bool isViewSundayWeek = false;
    QString heading; // the list's headings joined by tabs
    bool bangla = false;
};

// What the Office page changes for the selected row; an empty field is left as it is.
struct OfficeRowDetail
{
    std::optional<QString> notice;
    std::optional<int> prevIdx; // the row the Hour buttons select again
    std::optional<QString> heading;
};

// The labels, remembered row and headings of a selected Office row. The main
// window inherits it.
class MainWinOfficeDetail
{
public:
    static OfficeRowDetail officeRowDetail(const OfficeRowInput &input);
};

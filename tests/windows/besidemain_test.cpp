/*
 * Checks BesideMain::place against a table of screens. For a main window rect, a fixed picker size
 * and a screen's usable area, each case gives the expected main rect, which may be moved or
 * narrowed, and the expected picker rect, which shares the main window's top and ends just left of
 * it.
 */
#include "core/besidemain.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase
{
    const char *name;
    QRect main;
    QRect available;
    QRect expectedMain;
    QRect expectedPicker;
};

// Width 214 is the room the picker needs: a main window at x=600 gets its picker at 600-214=386,
// while one at x=100 is moved right to 215.
const QSize picker(214, 142);

// Screen sets: one 1920-wide screen; a narrow one; a second screen right of
// the main one; a screen whose usable area starts after a side panel.
const PlaceCase placeCases[] = {
    { "room on the left", { 600, 100, 920, 480 }, { 0, 0, 1920, 1040 }, { 600, 100, 920, 480 },
        { 386, 100, 214, 142 } },
    { "no room on the left", { 100, 50, 920, 480 }, { 0, 0, 1920, 1040 }, { 215, 50, 920, 480 }, { 1, 50, 214, 142 } },
    { "exactly at the edge", { 214, 50, 920, 480 }, { 0, 0, 1920, 1040 }, { 214, 50, 920, 480 }, { 0, 50, 214, 142 } },
    { "narrow screen", { 0, 20, 920, 480 }, { 0, 0, 1024, 740 }, { 214, 20, 810, 480 }, { 0, 20, 214, 142 } },
    { "second screen", { 2200, 80, 920, 480 }, { 1920, 0, 1920, 1040 }, { 2200, 80, 920, 480 },
        { 1986, 80, 214, 142 } },
    { "second screen, at its edge", { 1930, 80, 920, 480 }, { 1920, 0, 1920, 1040 }, { 2135, 80, 920, 480 },
        { 1921, 80, 214, 142 } },
    { "side panel", { 60, 30, 1800, 480 }, { 64, 0, 1856, 1080 }, { 278, 30, 1642, 480 }, { 64, 30, 214, 142 } },
};

} // namespace

TEST(BesideMain, PlacesThePickerLeftOfTheMainWindow)
{
    for (const PlaceCase &c : placeCases) {
        const BesideMain::Result r = BesideMain::place(c.main, picker, c.available);
        EXPECT_EQ(r.main, c.expectedMain) << c.name;
        EXPECT_EQ(r.picker, c.expectedPicker) << c.name;
        EXPECT_EQ(r.picker.top(), r.main.top()) << c.name;
        // QRect::right() is left+width-1, so a picker covering 386..599 against a main left of 600
        // passes with no gap and no overlap.
        EXPECT_LE(r.picker.right(), r.main.left()) << c.name; // never overlapping
    }
}

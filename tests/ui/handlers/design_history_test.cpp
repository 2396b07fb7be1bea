/*
 * Tests DesignHistory, a stack of design steps. Records from the same source pointer that come
 * close together fold into one step. Undo and redo move through the steps, and recording after an
 * undo drops the redo steps. The test also checks how many steps are kept and how the saved step
 * drives changed(). Each test builds a history from a design that differs only in width, passes
 * explicit time points so the real clock plays no part, and reads the width back to see which step
 * is shown. Steps also carry the document's file, which markSaved and recordOpened set and undo
 * restores.
 */
#include "ui/handlers/design_history.h"

#include <gtest/gtest.h>

namespace brontel {
namespace {

using namespace std::chrono_literals;
using Clock = DesignHistory::Clock;

// Changing only the width lets every assertion tell steps apart by one number.
Design withWidth(int width) {
    Design design = initialDesign();
    design.width = width;
    return design;
}

struct MergeCase {
    const char* what;
    // Index into the sources array in the test below, where 0 maps to nullptr instead.
    int secondSource;  // 0 for none
    std::chrono::milliseconds gap;
    bool merges;
};

TEST(DesignHistory, ChangesFromOneSourceCloseTogetherAreOneStep) {
    const MergeCase cases[] = {
        {"keystrokes in one field", 1, 300ms, true},
        {"the same field after a pause", 1, 1000ms, false},
        {"another field", 2, 10ms, false},
        {"a control that never merges", 0, 10ms, false},
    };
    // Sources are compared by address, so each element is a distinct source; sources[0] is never
    // passed, it only keeps indices aligned with secondSource.
    const int sources[] = {0, 1, 2};
    for (const MergeCase& c : cases) {
        DesignHistory history(withWidth(100));
        // The clock's epoch; only the gap between the two records matters.
        const Clock::time_point start{};
        history.record(withWidth(101), &sources[1], start);
        history.record(withWidth(102), c.secondSource ? &sources[c.secondSource] : nullptr,
                       start + c.gap);
        // One undo after two records shows 100 when they merged into one step and 101 otherwise.
        // For example, the same source 300ms apart gives 100, and 1000ms apart gives 101.
        ASSERT_TRUE(history.undo()) << c.what;
        EXPECT_EQ(history.current().width, c.merges ? 100 : 101) << c.what;
    }
}

TEST(DesignHistory, UndoRedoAndRecordingAfterAnUndo) {
    DesignHistory history(withWidth(100));
    const Clock::time_point start{};
    // A record equal to the current design makes no step, so there is still nothing to undo.
    history.record(withWidth(100), nullptr, start);  // no change, no step
    EXPECT_FALSE(history.canUndo());
    history.record(withWidth(101), nullptr, start);
    history.record(withWidth(102), nullptr, start);
    EXPECT_EQ(history.undo()->width, 101);
    EXPECT_EQ(history.redo()->width, 102);
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.undo()->width, 101);
    // A field typed into right after an undo starts a step of its own, dropping the redo.
    const int field = 0;
    history.record(withWidth(150), &field, start);
    EXPECT_FALSE(history.canRedo());
    // Undo goes from 150 to 101 and then to 100, so the dropped redo step (102) is never reached.
    EXPECT_EQ(history.undo()->width, 101);
    EXPECT_EQ(history.undo()->width, 100);
    EXPECT_FALSE(history.undo());
}

TEST(DesignHistory, KeepsAtLeastTwoHundredSteps) {
    DesignHistory history(withWidth(1));
    // 269 records with null sources and equal times; a null source never merges, so each one tries
    // to add a step.
    for (int width = 2; width <= 270; ++width) history.record(withWidth(width), nullptr, {});
    int undone = 0;
    while (history.undo()) ++undone;
    EXPECT_GE(undone, 200);
    // Undo stops at the oldest kept step, so the newest steps stay contiguous and the width left
    // equals 270 minus the undos.
    EXPECT_EQ(history.current().width, 270 - undone);
}

TEST(DesignHistory, TellsWhetherTheSavedStepIsShown) {
    DesignHistory history(withWidth(100));
    history.record(withWidth(101), nullptr, {});
    EXPECT_TRUE(history.changed());  // never saved
    // markSaved takes the file (path and content hash) and marks the shown step as the saved one.
    history.markSaved({"/a.brontel", {}});
    EXPECT_FALSE(history.changed());
    history.record(withWidth(102), nullptr, {});
    EXPECT_TRUE(history.changed());
    history.undo();
    // changed() compares the shown step with the saved step, so undoing onto it reads unchanged
    // and undoing past it reads changed again.
    EXPECT_FALSE(history.changed());
    history.undo();
    EXPECT_TRUE(history.changed());
}

TEST(DesignHistory, KeystrokesDoNotMergeIntoTheSavedStep) {
    const int field = 0;
    DesignHistory history(withWidth(100));
    history.record(withWidth(101), &field, {});
    history.markSaved({"/a.brontel", {}});
    // With the same field and zero gap, this would merge into 101 if the saved step allowed it;
    // instead 102 and 103 form a new step of their own.
    history.record(withWidth(102), &field, {});
    history.record(withWidth(103), &field, {});
    EXPECT_EQ(history.undo()->width, 101);
    EXPECT_FALSE(history.changed());
}

// Stepping back across an open brings back the earlier document: its file and whether its
// design is the saved one.
TEST(DesignHistory, StepsTakeBackTheDocumentTheyBelongTo) {
    DesignHistory history(withWidth(100));
    history.record(withWidth(101), nullptr, {});
    history.markSaved({"/a.brontel", 1});
    history.record(withWidth(102), nullptr, {});
    // Opening adds one step that carries the new design and its file; a just-opened document reads
    // unchanged.
    history.recordOpened(withWidth(200), {"/b.brontel", 2});
    EXPECT_EQ(history.file().path, "/b.brontel");
    EXPECT_FALSE(history.changed());
    history.record(withWidth(201), nullptr, {});
    EXPECT_TRUE(history.changed());

    // Each row is what one more undo from the end should show, including the file and save state
    // of the document that step belongs to.
    const struct {
        int width;
        const char* path;
        std::size_t contentHash;
        bool changed;
    } back[] = {{200, "/b.brontel", 2, false},
                {102, "/a.brontel", 1, true},
                {101, "/a.brontel", 1, false},
                {100, "/a.brontel", 1, true}};
    for (const auto& step : back) {
        ASSERT_EQ(history.undo()->width, step.width);
        EXPECT_EQ(history.file().path, step.path) << step.width;
        EXPECT_EQ(history.file().contentHash, step.contentHash) << step.width;
        EXPECT_EQ(history.changed(), step.changed) << step.width;
    }
    // Redo also brings the file back, ending on b's step.
    EXPECT_EQ(history.redo()->width, 101);
    EXPECT_EQ(history.redo()->width, 102);
    EXPECT_EQ(history.redo()->width, 200);
    EXPECT_EQ(history.file().path, "/b.brontel");
}

// An example opens untitled: a document of its own, never saved, even when its design is the
// one shown already; saving it as a file names that document alone.
TEST(DesignHistory, AnUntitledOpenIsADocumentOfItsOwn) {
    DesignHistory history(withWidth(100));
    history.markSaved({"/a.brontel", 1});
    // Unlike record, an open with the same design still adds a step, because the file it carries
    // differs.
    history.recordOpened(withWidth(100), {});
    EXPECT_TRUE(history.canUndo());
    EXPECT_EQ(history.file().path, "");
    EXPECT_TRUE(history.changed());
    // Only the untitled document takes this file; the step before it keeps a's file and its saved
    // state.
    history.markSaved({"/c.brontel", 3});
    history.undo();
    EXPECT_EQ(history.file().path, "/a.brontel");
    EXPECT_FALSE(history.changed());
}

}  // namespace
}  // namespace brontel

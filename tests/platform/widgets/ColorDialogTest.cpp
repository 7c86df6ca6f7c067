/*
 * Tests the colour dialog in two ways: with a handler that answers in place of a window, and with
 * the real Qt dialog driven by AnswerColorDialog. Both check that it opens on the current colour,
 * takes over a confirmed one and keeps the old one on cancel.
 */
#include "ColorDialog.h"
#include "ModalAnswer.h"

#include <QColorDialog>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(ColorDialog, OpensOnItsColourAndKeepsItWhenCancelled) {
    std::vector<TColor> Opened;
    std::optional<TColor> Reply = RGB(10, 20, 30);
    // Captures by reference, so resetting Reply later turns the next answer into a cancel.
    SetColorDialogHandler([&](TColor Initial) {
        Opened.push_back(Initial);
        return Reply;
    });
    TColorDialog Dialog;
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.Color, RGB(10, 20, 30));
    Reply.reset();
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.Color, RGB(10, 20, 30));
    // Removes the handler before the locals it refers to go out of scope.
    SetColorDialogHandler({});
    EXPECT_EQ(Opened, (std::vector<TColor>{clBlack, RGB(10, 20, 30)}));
}

namespace {

// Reads the colour the open colour dialog shows, then confirms Chosen or, without it, cancels.
std::shared_ptr<ModalAnswer> AnswerColorDialog(QColor& Shown, std::optional<QColor> Chosen) {
    // Shown is written when the window opens, so it must outlive the answer; Chosen is copied.
    return AnswerNextModal([&Shown, Chosen](QWidget* Window) {
        auto* Dialog = qobject_cast<QColorDialog*>(Window);
        if (Dialog == nullptr) {
            Window->close();
            return;
        }
        // Read before setCurrentColor replaces it.
        Shown = Dialog->currentColor();
        if (!Chosen) {
            Dialog->reject();
            return;
        }
        Dialog->setCurrentColor(*Chosen);
        Dialog->accept();
    });
}

} // namespace

TEST(ColorDialog, RealDialogIsModalOnTheColourItHoldsAndGivesTheConfirmedOne) {
    TColorDialog Dialog;
    Dialog.Color = clTeal;
    QColor Shown;
    // Set up before Execute, which does not return until the dialog is closed.
    const auto Confirm = AnswerColorDialog(Shown, QColor(200, 100, 50));
    ASSERT_TRUE(Dialog.Execute());
    ASSERT_TRUE(Confirm->Seen);
    EXPECT_EQ(Shown, QColor(0, 128, 128));
    EXPECT_EQ(Dialog.Color, RGB(200, 100, 50));
    EXPECT_EQ(GetRValue(Dialog.Color), 200);

    const auto Cancel = AnswerColorDialog(Shown, std::nullopt);
    EXPECT_FALSE(Dialog.Execute());
    ASSERT_TRUE(Cancel->Seen);
    EXPECT_EQ(Shown, QColor(200, 100, 50));
    EXPECT_EQ(Dialog.Color, RGB(200, 100, 50));
}

// A picture of the whole main window after two curves, for a person to look at; it also shows
// that the picture control displays what was drawn.
#include "WindowFixture.h"

#include <QDir>

using WindowPictureTest = WindowTest;

TEST_F(WindowPictureTest, WindowAfterTwoCurves) {
    Draw("2X+3");
    PaintM->FColor = clRed;
    Form->ColorShape->setBrushColor(QColor(255, 0, 0));
    Draw("sin(X)");
    QApplication::processEvents();
    const QImage Shot = Form->grab().toImage();
    ASSERT_TRUE(QDir().mkpath(ARTIFACTS_DIR));
    const QString Path = QString(ARTIFACTS_DIR) + "/main-window.png";
    ASSERT_TRUE(Shot.save(Path, "PNG"));

    EXPECT_EQ(QImage(Path).size(), Form->size() * Form->devicePixelRatio());
    const QPoint Picture = Form->Image1->mapTo(Form.get(), QPoint(0, 0));
    EXPECT_EQ(Shot.pixelColor(Picture + QPoint(300, 75)), QColor(0, 0, 0));
    EXPECT_EQ(Shot.pixelColor(Picture + QPoint(289, 225)), QColor(255, 0, 0));
    EXPECT_EQ(Shot.pixelColor(Picture + QPoint(110, 250)), QColor(0, 128, 0));
}

// The window after a shipped template was inserted and drawn in a colour from the grid, and its
// value computed, for a person to look at.
TEST_F(WindowPictureTest, WindowWithATemplateAndAPickedColour) {
    ASSERT_GT(Form->cmbTemplate->count(), 6);
    Form->cmbTemplate->setCurrentIndex(6);
    Click(Form->SeSkinButton1);
    Click(Form->SpeedButton15);
    const QString Inserted = Form->Edit1->text();
    EXPECT_FALSE(Inserted.isEmpty());
    QTest::mouseClick(Form->ColorGrid1, Qt::LeftButton, {},
                      Form->ColorGrid1->CellRect(12).center());
    Click(Form->Button6);
    Click(Form->Bitbtn2);
    QApplication::processEvents();
    const QImage Shot = Form->grab().toImage();
    ASSERT_TRUE(QDir().mkpath(ARTIFACTS_DIR));
    ASSERT_TRUE(Shot.save(QString(ARTIFACTS_DIR) + "/main-window-template.png", "PNG"));

    EXPECT_EQ(Items(Form->lstExp), QStringList{Inserted});
    EXPECT_FALSE(Form->edtResult->text().isEmpty());
    const QPoint Sample = Form->ColorShape->mapTo(Form.get(), QPoint(20, 20));
    EXPECT_EQ(Shot.pixelColor(Sample), QColor(0, 0, 255));
    EXPECT_TRUE(Messages.Texts().empty());
}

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

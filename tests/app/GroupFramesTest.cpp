// The groups of the window: each caption sits on its group's top frame line, no item of a
// group stands on the frame, and nothing in the window covers a frame.
#include "WindowFixture.h"

#include <QGroupBox>

#include <algorithm>

using GroupFramesTest = WindowTest;

namespace {

// A group as it paints itself, without its items, on its own face colour.
QImage OwnPainting(QGroupBox* Group) {
    QImage Image(Group->size(), QImage::Format_RGB32);
    Group->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return Image;
}

QColor FaceOf(const QGroupBox* Group) { return Group->palette().color(QPalette::Window); }

// The first row from the top, in one column of a group's own painting, that is not face.
int FirstMarkedRow(const QImage& Painting, const QColor& Face, int Column) {
    for (int Y = 0; Y < Painting.height(); ++Y)
        if (Painting.pixelColor(Column, Y) != Face) return Y;
    return -1;
}

} // namespace

TEST_F(GroupFramesTest, NoItemStandsOnItsGroupsFrameOrCaption) {
    const QList<QGroupBox*> Groups = Form->findChildren<QGroupBox*>();
    EXPECT_EQ(Groups.size(), 8);
    for (QGroupBox* Group : Groups) {
        const QImage Painting = OwnPainting(Group);
        const QColor Face = FaceOf(Group);
        for (QWidget* Item : Group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect Place = Item->geometry();
            int Marked = 0;
            for (int Y = Place.top(); Y <= Place.bottom(); ++Y)
                for (int X = Place.left(); X <= Place.right(); ++X)
                    Marked += Painting.pixelColor(X, Y) != Face;
            EXPECT_EQ(Marked, 0) << Group->objectName().toStdString() << " under "
                                 << Item->objectName().toStdString();
        }
    }
}

TEST_F(GroupFramesTest, CaptionSitsOnTheTopLine) {
    for (QGroupBox* Group : Form->findChildren<QGroupBox*>()) {
        const std::string Name = Group->objectName().toStdString();
        const QImage Painting = OwnPainting(Group);
        const QColor Face = FaceOf(Group);
        // Left of the caption and near the right edge the line runs in the same row.
        const int Line = FirstMarkedRow(Painting, Face, 4);
        ASSERT_GE(Line, 0) << Name;
        EXPECT_EQ(FirstMarkedRow(Painting, Face, Group->width() - 5), Line) << Name;
        // The caption's ink reaches above the line and below its two rows.
        int Top = Painting.height(), Bottom = -1;
        for (int Y = 0; Y < Group->fontMetrics().height(); ++Y)
            for (int X = 8; X < Group->width() - 8; ++X)
                if ((Y < Line || Y > Line + 1) && Painting.pixelColor(X, Y) != Face) {
                    Top = std::min(Top, Y);
                    Bottom = std::max(Bottom, Y);
                }
        EXPECT_LT(Top, Line) << Name;
        EXPECT_GT(Bottom, Line + 1) << Name;
    }
}

TEST_F(GroupFramesTest, NothingInTheWindowCoversAGroupsFrame) {
    Draw("2X+3");
    QApplication::processEvents();
    const QImage Shot = Form->grab().toImage();
    for (QGroupBox* Group : Form->findChildren<QGroupBox*>()) {
        const QImage Painting = OwnPainting(Group);
        const QColor Face = FaceOf(Group);
        const QPoint Origin = Group->mapTo(Form.get(), QPoint(0, 0));
        int Covered = 0;
        for (int Y = 0; Y < Painting.height(); ++Y)
            for (int X = 0; X < Painting.width(); ++X)
                if (Painting.pixelColor(X, Y) != Face)
                    Covered += Shot.pixelColor(Origin + QPoint(X, Y)) != Painting.pixelColor(X, Y);
        EXPECT_EQ(Covered, 0) << Group->objectName().toStdString();
    }
}

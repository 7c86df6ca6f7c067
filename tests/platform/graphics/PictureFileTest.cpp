/*
 * Checks what saving a picture leaves on disk: a BMP file under whatever name is given, nothing
 * for an empty picture, and an error naming the path when the file cannot be created. Draw
 * supplies a picture with known marks, and ReadAll brings the bytes back for comparison. Files are
 * written in temporary folders that are removed with their QTemporaryDir.
 */
#include "PictureFile.h"
#include "Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

QByteArray ReadAll(const QString& Path) {
    QFile File(Path);
    // An unreadable file gives an empty array, so it fails at the caller's checks.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

std::int32_t Int32At(const QByteArray& Data, int Offset) {
    std::int32_t Value = 0;
    // Lowest byte first in the file, so the loop starts at the highest: F4 01 00 00 gives 0, 0, 1
    // and then 256 + 244 = 500. Without the unsigned cast, F4 would be taken as negative.
    for (int I = 3; I >= 0; --I)
        Value = (Value << 8) | static_cast<unsigned char>(Data[Offset + I]);
    return Value;
}

// A 500 by 500 picture with a few marks in known places.
void Draw(TPicture& Picture) {
    TCanvas& Canvas = Picture.NewBitmap(500, 500).Canvas();
    Canvas.Brush.Color = clRed;
    Canvas.FillRect(Rect(0, 0, 10, 10));
    Canvas.Brush.Color = RGB(0, 128, 0);
    Canvas.FillRect(Rect(490, 495, 500, 500));
}

} // namespace

TEST(PictureFile, WritesBmpWhateverTheExtension) {
    QTemporaryDir Folder;
    TPicture Picture;
    Draw(Picture);
    for (const char* Name : {"curves.bmp", "curves.png", "curves"}) {
        const QString Path = Folder.filePath(Name);
        SaveToFile(Picture, Path.toStdString());
        const QByteArray Data = ReadAll(Path);
        // Fatal, because the reads at 18 and 22 need the complete headers, 14 + 40 bytes.
        ASSERT_GE(Data.size(), 54) << Name;
        EXPECT_EQ(Data.left(2), "BM") << Name;
        EXPECT_EQ(Int32At(Data, 18), 500) << Name;
        // BMP stores a negative height when its rows run from top to bottom.
        EXPECT_EQ(std::abs(Int32At(Data, 22)), 500) << Name;
        const QImage Back = QImage::fromData(Data, "BMP");
        ASSERT_EQ(Back.size(), QSize(500, 500)) << Name;
        EXPECT_EQ(Back.pixelColor(0, 0), QColor(255, 0, 0)) << Name;
        EXPECT_EQ(Back.pixelColor(499, 499), QColor(0, 128, 0)) << Name;
        EXPECT_EQ(Back.pixelColor(250, 250), QColor(255, 255, 255)) << Name;
    }
}

TEST(PictureFile, EmptyPictureWritesNothing) {
    QTemporaryDir Folder;
    TPicture Picture;
    const std::string Path = Folder.filePath("empty.bmp").toStdString();
    SaveToFile(Picture, Path);
    EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST(PictureFile, ReplacesAnExistingFile) {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("old.bmp");
    // The temporary stream closes at the end of this statement, before the save begins.
    std::ofstream(Path.toStdString()) << "old";
    TPicture Picture;
    Draw(Picture);
    SaveToFile(Picture, Path.toStdString());
    EXPECT_EQ(ReadAll(Path).left(2), "BM");
}

TEST(PictureFile, UnwritablePathRaisesAFileErrorNamingIt) {
    QTemporaryDir Folder;
    TPicture Picture;
    Draw(Picture);
    for (const QString& Path : {Folder.filePath("missing/folder/x.bmp"), Folder.path()}) {
        try {
            SaveToFile(Picture, Path.toStdString());
            // Not fatal, so the second path is still tried.
            ADD_FAILURE() << "no error for " << Path.toStdString();
        } catch (const EFCreateError& E) {
            EXPECT_NE(E.Message.find("\"" + Path.toStdString() + "\""), std::string::npos)
                << E.Message;
        }
    }
    // The second path was the folder itself, which must survive the attempt.
    EXPECT_TRUE(std::filesystem::is_directory(Folder.path().toStdString()));
}

// A fresh main window per test, its messages, error boxes and save dialogs answered by the
// test, with helpers that act as a user does and read the picture's pixels.
#pragma once

#include "Application.h"
#include "Dialogs.h"
#include "ErrorBoxRecorder.h"
#include "MainForm.h"
#include "MessageRecorder.h"
#include "SaveDialog.h"
#include "plotter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Answers the save dialog from a queue of replies (nothing: cancelled) and keeps the requests.
class SaveDialogAnswers {
public:
    SaveDialogAnswers()
        : FSaved(SetSaveDialogHandler([this](const SaveDialogRequest& Request) {
              Requests.push_back(Request);
              if (Replies.empty()) return std::optional<std::string>();
              std::optional<std::string> Reply = Replies.front();
              Replies.pop_front();
              return Reply;
          })) {}
    ~SaveDialogAnswers() { SetSaveDialogHandler(std::move(FSaved)); }

    std::deque<std::optional<std::string>> Replies;
    std::vector<SaveDialogRequest> Requests;

private:
    SaveDialogHandler FSaved;
};

constexpr TColor AxisGreen = RGB(0, 128, 0);

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TForm1>();
        Form->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        Form.reset();
        QApplication::processEvents();
    }

    void Click(QWidget* Button) { QTest::mouseClick(Button, Qt::LeftButton); }

    // Types the expression into the box and presses "绘制图像".
    void Draw(const QString& Expression) {
        Form->Edit1->setText(Expression);
        Click(Form->Button6);
    }

    void SelectItem(QListWidget* List, int Row) {
        QListWidgetItem* Item = List->item(Row);
        ASSERT_NE(Item, nullptr);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                          List->visualItemRect(Item).center());
        ASSERT_TRUE(Item->isSelected());
    }

    static QStringList Items(const QListWidget* List) {
        QStringList Texts;
        for (int Row = 0; Row < List->count(); ++Row) Texts << List->item(Row)->text();
        return Texts;
    }

    bool HasPicture() const { return Form->Image1->Picture().HasBitmap(); }
    TColor Pixel(int X, int Y) const { return Form->Image1->Picture().Bitmap()->Pixel(X, Y); }

    // Pixels of one colour along a row or a column of the picture.
    int CountInRow(int Row, TColor Colour) const {
        int Count = 0;
        for (int X = 0; X < 500; ++X) Count += Pixel(X, Row) == Colour;
        return Count;
    }
    int CountInColumn(int Column, TColor Colour) const {
        int Count = 0;
        for (int Y = 0; Y < 500; ++Y) Count += Pixel(Column, Y) == Colour;
        return Count;
    }
    // Both axes of the start frame lie on row and column 250, broken only by the graduations.
    bool AxesDrawn() const {
        return CountInRow(250, AxisGreen) > 400 && CountInColumn(250, AxisGreen) > 400;
    }
    bool AllWhite() const {
        for (int Y = 0; Y < 500; ++Y)
            for (int X = 0; X < 500; ++X)
                if (Pixel(X, Y) != clWhite) return false;
        return true;
    }

    MessageRecorder Messages;
    ErrorBoxRecorder Errors;
    SaveDialogAnswers SaveDialog;
    std::unique_ptr<TForm1> Form;
};

// A program folder of the test's own, holding a link to the built function library and what
// the test writes there. While it lives the program believes that it lies in this folder, so a
// window started then reads its files from here instead of from the build's program folder.
class TemporaryProgramFolder {
public:
    TemporaryProgramFolder() {
        std::filesystem::create_symlink(KELVANE_PATH, Path("Kelvane.dll"));
        Application->SetExeName(Path("Quorvel"));
    }
    ~TemporaryProgramFolder() { Application->SetExeName({}); }
    TemporaryProgramFolder(const TemporaryProgramFolder&) = delete;
    TemporaryProgramFolder& operator=(const TemporaryProgramFolder&) = delete;

    std::string Path(const std::string& Name) const {
        return FFolder.filePath(QString::fromStdString(Name)).toStdString();
    }
    void Write(const std::string& Name, std::string_view Bytes) const {
        std::ofstream(Path(Name), std::ios::binary)
            .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    }

private:
    QTemporaryDir FFolder;
};

// The window started from a program folder that holds nothing but the function library.
class WindowInOwnFolderTest : public WindowTest {
protected:
    // Starts a new main window in place of the current one, from the folder as it now is.
    void Restart() {
        Form.reset();
        Form = std::make_unique<TForm1>();
        Form->show();
        QApplication::processEvents();
    }

    TemporaryProgramFolder Folder;
};

#include "SaveDialog.h"

#include "Seam.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

// The width that the file list of the dialog needs to show every column whole.
int WholeColumnsWidth(const QTreeView& Tree) {
    const QHeaderView& Header = *Tree.header();
    const QAbstractItemView& View = Tree; // where the size hint of a column is public
    int Width = 0;
    for (int Column = 0; Column < Header.count(); ++Column)
        if (!Header.isSectionHidden(Column))
            Width += std::max(View.sizeHintForColumn(Column), Header.sectionSizeHint(Column));
    return Width;
}

// Qt's dialog sizes its columns for an English date and a short size ("732...KiB"): here the
// size, type and date columns take the width of what they show, the name column the rest, and
// the dialog widens (within the screen) whenever a folder's texts would not fit.
void ShowColumnsWhole(QFileDialog& Dialog) {
    auto* View = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* Model = Dialog.findChild<QFileSystemModel*>();
    if (View == nullptr || Model == nullptr) return; // the desktop's own dialog
    QHeaderView* Header = View->header();
    Header->setStretchLastSection(false);
    Header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int Column = 1; Column < Header->count(); ++Column)
        Header->setSectionResizeMode(Column, QHeaderView::ResizeToContents);
    const auto Widen = [&Dialog, View] {
        const int Missing = WholeColumnsWidth(*View) - View->viewport()->width();
        if (Missing <= 0) return;
        int Width = Dialog.width() + Missing;
        if (const QScreen* Screen = Dialog.screen())
            Width = std::min(Width, Screen->availableGeometry().width());
        Dialog.resize(Width, Dialog.height());
    };
    QObject::connect(Model, &QFileSystemModel::directoryLoaded, &Dialog, Widen);
}

std::optional<std::string> RunFileDialog(const SaveDialogRequest& Request) {
    QFileDialog Dialog(QApplication::activeWindow());
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilters(Request.NameFilters);
    Dialog.setDefaultSuffix(Request.DefaultSuffix);
    // Left at its default on purpose: the dialog asks before it lets an existing file go.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    Dialog.selectFile(QString::fromStdString(Request.FileName));
    ShowColumnsWhole(Dialog);
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList Chosen = Dialog.selectedFiles();
    if (Chosen.isEmpty()) return std::nullopt;
    return Chosen.front().toStdString();
}

TSeam<std::optional<std::string>(const SaveDialogRequest&)>& SaveDialogs() {
    static TSeam<std::optional<std::string>(const SaveDialogRequest&)> Seam(RunFileDialog);
    return Seam;
}

QString SuffixOf(const std::string& DefaultExt) {
    QString Suffix = QString::fromStdString(DefaultExt);
    if (Suffix.startsWith(QLatin1String("*"))) Suffix.remove(0, 1);
    if (Suffix.startsWith(QLatin1String("."))) Suffix.remove(0, 1);
    return Suffix;
}

} // namespace

SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler Handler) {
    return SaveDialogs().Replace(std::move(Handler));
}

bool TSavePictureDialog::Execute() {
    const std::optional<std::string> Chosen =
        SaveDialogs().Current()({FileName, QtNameFilters(Filter), SuffixOf(DefaultExt)});
    if (!Chosen) return false;
    FileName = *Chosen;
    return true;
}

QStringList QtNameFilters(const std::string& Filter) {
    const QStringList Parts = QString::fromStdString(Filter).split(QLatin1Char('|'));
    QStringList Filters;
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
        const QString& Description = Parts[I];
        QString Patterns = Parts[I + 1];
        Patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; the description often holds them already.
        if (Description.contains(QLatin1Char('(') + Patterns + QLatin1Char(')')))
            Filters << Description;
        else
            Filters << Description + QLatin1String(" (") + Patterns + QLatin1Char(')');
    }
    return Filters;
}

/*
 * Asks the user for a save path through a replaceable handler, the Qt dialog being the one
 * installed at the start. Execute converts Filter and DefaultExt to Qt's forms, passes them with
 * FileName to the current handler and stores the answer in FileName. An empty answer, as on
 * cancelling, leaves FileName unchanged.
 */
#include "SaveDialog.h"

#include "Seam.h"

#include <QApplication>
#include <QFileDialog>

#include <utility>

namespace {

std::optional<std::string> RunFileDialog(const SaveDialogRequest& Request) {
    QFileDialog Dialog(QApplication::activeWindow());
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilters(Request.NameFilters);
    Dialog.setDefaultSuffix(Request.DefaultSuffix);
    // Left at its default on purpose: the dialog asks before it lets an existing file go.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    Dialog.selectFile(QString::fromStdString(Request.FileName));
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList Chosen = Dialog.selectedFiles();
    if (Chosen.isEmpty()) return std::nullopt;
    return Chosen.front().toStdString();
}

TSeam<std::optional<std::string>(const SaveDialogRequest&)>& SaveDialogs() {
    // Built on the first call, so even code running during static initialisation finds the Qt
    // dialog in place.
    static TSeam<std::optional<std::string>(const SaveDialogRequest&)> Seam(RunFileDialog);
    return Seam;
}

// The star must go before the dot: "*.bmp" becomes ".bmp", then "bmp". A bare "bmp" passes
// unchanged.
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
    // Parts pair up as description and patterns: "Images|*.bmp;*.jpg" gives "Images (*.bmp
    // *.jpg)". A last part without a partner is dropped, so an empty Filter yields no filters.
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

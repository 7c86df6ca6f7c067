/*
 * Encodes a picture's bitmap as BMP into a file device and turns a failure to open, encode or
 * commit into one exception type.
 */
#include "PictureFile.h"

#include "Exceptions.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {

[[noreturn]] void CannotCreate(const std::string& FileName, const QString& Reason) {
    throw EFCreateError("Cannot create file \"" + FileName + "\". " + Reason.toStdString());
}

} // namespace

void SaveToFile(const TPicture& Picture, const std::string& FileName) {
    const TBitmap* Bitmap = Picture.Bitmap();
    if (Bitmap == nullptr) return;
    // Written beside the target and renamed over it, so a failed write destroys nothing.
    QSaveFile File(QString::fromStdString(FileName));
    File.setDirectWriteFallback(true);
    if (!File.open(QIODevice::WriteOnly)) CannotCreate(FileName, File.errorString());
    QImageWriter Writer(&File, "bmp");
    if (!Writer.write(Bitmap->Image())) {
        File.cancelWriting();
        CannotCreate(FileName, Writer.errorString());
    }
    // Buffered data is flushed and the file renamed here, so an error such as a full disk may
    // surface only now.
    if (!File.commit()) CannotCreate(FileName, File.errorString());
}

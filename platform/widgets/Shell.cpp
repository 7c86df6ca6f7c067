/*
 * Turns a shell call into a request and passes it to the current handler, by default the one that
 * opens documents through Qt's desktop services. That handler checks the operation first, then
 * makes an address of the file, and answers an error code as soon as either fails.
 */
#include "Shell.h"

#include "QtText.h"
#include "Seam.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <utility>

namespace {

constexpr int ShellSucceeded = 33;

// A local document as a file address; anything else must be an absolute address already.
QUrl DocumentUrl(const std::string& File) {
    const QString Text = ToQt(File);
    // Tested before the address parse, where "/home/a.htm" would count as relative for want of a
    // scheme.
    if (QDir::isAbsolutePath(Text)) return QUrl::fromLocalFile(Text);
    const QUrl Url(Text, QUrl::StrictMode);
    // "index.htm" has no scheme, so it yields an empty address and the caller answers SE_ERR_FNF.
    return Url.isValid() && !Url.isRelative() ? Url : QUrl();
}

int OpenOnDesktop(const ShellRequest& Request) {
    const QString Operation = ToQt(Request.Operation);
    if (!Operation.isEmpty() && Operation.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return SE_ERR_NOASSOC;
    const QUrl Url = DocumentUrl(Request.File);
    if (Url.isEmpty()) return SE_ERR_FNF;
    return QDesktopServices::openUrl(Url) ? ShellSucceeded : SE_ERR_NOASSOC;
}

TSeam<int(const ShellRequest&)>& Shell() {
    static TSeam<int(const ShellRequest&)> Seam(OpenOnDesktop);
    return Seam;
}

// Building a std::string from a null pointer is undefined, hence the test.
std::string TextOf(const char* Text) { return Text != nullptr ? Text : ""; }

} // namespace

ShellHandler SetShellHandler(ShellHandler Handler) { return Shell().Replace(std::move(Handler)); }

int ShellExecuteA(const char* Operation, const char* File, const char* Parameters,
                  const char* Directory, int ShowCmd) {
    return Shell().Current()(
        {TextOf(Operation), TextOf(File), TextOf(Parameters), TextOf(Directory), ShowCmd});
}

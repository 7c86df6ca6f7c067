/*
 * Tests how ShellExecuteA turns an operation and a file into a URL for the desktop or into an
 * error code. A catcher registers itself as Qt's handler for some schemes, so an opened URL lands
 * in its list and not in a browser. An answer above 32 means success. The last test replaces the
 * whole handler and then restores it.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the addresses that the desktop would open, for the schemes it is installed for.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(std::initializer_list<const char*> Schemes) {
        for (const char* Scheme : Schemes) {
            FSchemes << Scheme;
            // Qt calls the slot by its name, so Catch must stay a slot under this name and the
            // class needs Q_OBJECT.
            QDesktopServices::setUrlHandler(Scheme, this, "Catch");
        }
    }
    ~UrlCatcher() override {
        // The registrations hold for the whole process, so each scheme is given back before the
        // catcher goes.
        for (const QString& Scheme : FSchemes) QDesktopServices::unsetUrlHandler(Scheme);
    }

    std::vector<QUrl> Urls;

public slots:
    void Catch(const QUrl& Url) { Urls.push_back(Url); }

private:
    QStringList FSchemes;
};

} // namespace

// In an address "#d" is a fragment, but in the path /tmp/a#b/ReadMe.htm the "#" belongs to a
// folder's name, so the expected URL is built with fromLocalFile.
TEST(ShellOpen, HandsAnAddressOrALocalDocumentToTheDesktop) {
    const struct {
        const char* Operation;
        const char* File;
        QUrl Expected;
    } Cases[] = {
        {"Open", "https://quorvel.example.org/", QUrl("https://quorvel.example.org/")},
        {"open", "https://example.org/a?b=c#d", QUrl("https://example.org/a?b=c#d")},
        {nullptr, "https://example.org/", QUrl("https://example.org/")},
        // A path is a document, also with blanks, Chinese characters and a "#" in it.
        {"Open", "/opt/程序 目录/help/ReadMe.htm",
         QUrl::fromLocalFile(QString::fromUtf8("/opt/程序 目录/help/ReadMe.htm"))},
        {"Open", "/tmp/a#b/ReadMe.htm", QUrl::fromLocalFile("/tmp/a#b/ReadMe.htm")},
    };
    for (const auto& C : Cases) {
        UrlCatcher Desktop{"https", "file"};
        EXPECT_GT(ShellExecuteA(C.Operation, C.File, nullptr, nullptr, SW_SHOWNORMAL), 32)
            << C.File;
        // Stops the test before the first element of an empty list is read.
        ASSERT_EQ(Desktop.Urls.size(), 1u) << C.File;
        EXPECT_EQ(Desktop.Urls[0], C.Expected) << C.File;
    }
}

TEST(ShellOpen, RefusesWhatIsNoDocumentOrAddress) {
    const struct {
        const char* Operation;
        const char* File;
        int Expected;
    } Cases[] = {
        {"Open", "help/ReadMe.htm", SE_ERR_FNF}, // not looked for in the current folder
        {"Open", "", SE_ERR_FNF},
        {"Open", nullptr, SE_ERR_FNF},
        {"Print", "/tmp/ReadMe.htm", SE_ERR_NOASSOC},
    };
    // One catcher serves all cases, as none of them may deliver anything.
    UrlCatcher Desktop{"https", "file", "http"};
    for (const auto& C : Cases)
        EXPECT_EQ(ShellExecuteA(C.Operation, C.File, nullptr, nullptr, SW_SHOWNORMAL), C.Expected)
            << (C.File != nullptr ? C.File : "(null)");
    EXPECT_TRUE(Desktop.Urls.empty());
}

TEST(ShellOpen, TheHandlerSeesTheRequestAndCanBePutBack) {
    ShellRequest Seen;
    // Setting a handler returns the one before it, which is kept to be restored. The 42 must come
    // back from ShellExecuteA unchanged.
    const ShellHandler Saved = SetShellHandler([&Seen](const ShellRequest& Request) {
        Seen = Request;
        return 42;
    });
    EXPECT_EQ(ShellExecuteA("Open", "/x", "-p", "/d", 3), 42);
    EXPECT_EQ(Seen.Operation, "Open");
    EXPECT_EQ(Seen.File, "/x");
    EXPECT_EQ(Seen.Parameters, "-p");
    EXPECT_EQ(Seen.Directory, "/d");
    EXPECT_EQ(Seen.ShowCmd, 3);
    // The replacement writes to Seen by reference, so it must be gone before Seen is.
    SetShellHandler(Saved);

    // The default again: the desktop gets the address.
    UrlCatcher Desktop{"https"};
    EXPECT_GT(ShellExecuteA("Open", "https://example.org/", nullptr, nullptr, 1), 32);
    EXPECT_EQ(Desktop.Urls.size(), 1u);
}

#include "ShellTest.moc"

#include "PageControl.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>

namespace {

// One classic style for every page control, owned by the application object.
QStyle* ClassicStyle() {
    static QPointer<QStyle> Style;
    if (Style.isNull()) {
        Style = QStyleFactory::create(QStringLiteral("Windows"));
        if (!Style.isNull()) Style->setParent(qApp);
    }
    return Style;
}

} // namespace

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
    // A widget's style reaches none of its children: the tab bar is given it too, while the
    // controls on the pages keep the application's.
    if (QStyle* Style = ClassicStyle()) {
        setStyle(Style);
        tabBar()->setStyle(Style);
    }
}

// The toolkit's floor: a bare Qt main window of the main window's size with a
// menu bar of the same items, in the same style and font, and nothing of the
// program. The runner starts it as a fresh process, as it starts the program.

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>

#include "Watch.h"

namespace {

struct MenuRow {
    const char* caption;
    std::initializer_list<const char*> items;  // none: an item of the bar itself; "-": a separator
};

const MenuRow Menu[] = {
    {"&Конструкция", {"Серия ДП&Р", "Серия ДП&М"}},
    {"&Параметры", {"&Выбор двигателя", "-", "&Технические данные ЛАНС"}},
    {"&Схема", {}},
    {"&Эксперимент", {}},
    {"&Характеристики",
     {"&Рабочие характеристики", "&Механические характеристики", "Р&егулировочные характеристики"}},
    {"&О Программе", {}},
    {"&Выход", {}},
};

// The main window's client area: 10155 x 6135 twips at 15 twips a pixel.
constexpr int ClientWidth = 677, ClientHeight = 409;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create("Fusion"));
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    app.setFont(font);

    benchmark::PaintWatch watch;
    QMainWindow window;
    window.setObjectName("floor");
    window.setWindowTitle("floor");
    for (const MenuRow& row : Menu) {
        if (row.items.size() == 0) {
            window.menuBar()->addAction(QString::fromUtf8(row.caption));
            continue;
        }
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(row.caption));
        for (const char* item : row.items)
            if (QByteArrayView(item) == "-")
                menu->addSeparator();
            else
                menu->addAction(QString::fromUtf8(item));
    }
    window.setCentralWidget(new QWidget(&window));
    window.resize(ClientWidth, ClientHeight + window.menuBar()->sizeHint().height());

    watch.arm("floor", [&](QWidget* w) {
        benchmark::report(QStringLiteral("painted_at %1").arg(benchmark::nowNs()));
        benchmark::report(QStringLiteral("size %1x%2").arg(w->width()).arg(w->height()));
        if (benchmark::mode() != "memory") benchmark::finish();
        // The floor of "every window opened once": one empty modal window.
        benchmark::showEmptyModal(watch, w->size());
        benchmark::report(QStringLiteral("peak_kib %1").arg(benchmark::peakResidentKiB()));
        benchmark::finish();
    });
    window.show();
    return app.exec();
}

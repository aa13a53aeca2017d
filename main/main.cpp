#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "DisplayCheck.h"
#include "Form1.h"
#include "Module1.h"
#include "Services.h"

int main(int argc, char** argv) {
    if (const auto problem = displayProblem()) {
        std::fprintf(stderr, "kvarilon: %s\n", problem->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    ui::initApplication(app);

    kv::Module1 m;
    m.DecimalSign = QLocale::system().decimalPoint().toStdString();

    Form1 form(m);
    form.Load();
    return app.exec();
}

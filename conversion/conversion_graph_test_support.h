#pragma once
// Helpers of the table and graph window tests: a printer that prints into a PDF
// file, a Calculation window on a length conversion, and a way to act on the next
// modal window while its opener waits in exec(). The services' doubles are those
// of service_doubles.h.

#include "conversion/calculation_window.h"
#include "conversion/conversion_graph.h"
#include "core/global.h"
#include "conversion/graph_print_window.h"
#include "core/service_doubles.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace velmar::testing {

// A printer whose page is `page` device pixels; a job goes into `pdfPath` as PDF.
class PdfGraphPrinter : public GraphPrinter {
public:
    PdfGraphPrinter() { setGraphPrinter(this); }
    ~PdfGraphPrinter() override { setGraphPrinter(nullptr); }

    bool available() const override { return installed; }
    QString name() const override { return QStringLiteral("Test Printer"); }
    QSize pageSize() const override { return page; }
    void setOrientation(QPageLayout::Orientation o) override { orientations.push_back(o); }
    bool setup(QWidget *) override
    {
        ++setupCount;
        if (setupConfirms)
            page = pageAfterSetup;
        return setupConfirms;
    }
    bool print(QWidget *, const QString &, const std::function<void(QPainter &)> &paint) override
    {
        ++printCount;
        QPdfWriter pdf(pdfPath);
        constexpr int dpi = 300;
        pdf.setResolution(dpi);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(double(page.width()) / dpi, double(page.height()) / dpi),
                                                QPageSize::Inch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&pdf);
        paint(painter);
        return painter.end();
    }

    bool installed = true;
    QSize page{3000, 2400};
    bool setupConfirms = false;
    QSize pageAfterSetup;
    QString pdfPath;
    int setupCount = 0;
    int printCount = 0;
    std::vector<QPageLayout::Orientation> orientations;
};

// Acts on the next modal window of type T once it is shown (the opener waits in
// exec()). A window that does not show within a few seconds fails the test.
template <class T>
void onNextModal(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (T *w = qobject_cast<T *>(modal); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (++*ticks > 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the expected window did not open";
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
        }
    });
    timer->start();
}

inline int rowOf(const QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            return i;
    ADD_FAILURE() << "no unit " << name.toStdString();
    return -1;
}

inline const QString Metre = QStringLiteral("meter (m)");
inline const QString FootIntl = QStringLiteral("foot (ft) (International)");

// A Calculation window on Length with the From and To units chosen by clicks.
inline void chooseUnits(TCalc1 &calc, const QString &from, const QString &to)
{
    calc.openCategory(15);   // Length
    auto *fromList = calc.findChild<QListWidget *>(QStringLiteral("ConvertFromList"));
    auto *toList = calc.findChild<QListWidget *>(QStringLiteral("ConvertToList"));
    ASSERT_TRUE(fromList && toList);
    fromList->setCurrentRow(rowOf(fromList, from));
    calc.ConvertFromListClick();
    toList->setCurrentRow(rowOf(toList, to));
    calc.ConvertToListClick();
}

// Types a value into the From field as a key release there converts it.
inline void typeFrom(TCalc1 &calc, const QString &value)
{
    calc.fromField()->setText(value);
    calc.MaskEdit1KeyUp();
}

// Keeps a copy of a file (a printed PDF, a saved picture) beside the
// screenshots, for a look at it (see saveScreenshot in service_doubles.h).
inline void keepFileForLook(const QString &path, const QString &name)
{
    const QString folder = screenshotFolder();
    if (!folder.isEmpty()) {
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::copy(path, folder + QLatin1Char('/') + name);
    }
}

// What the Axis Limits window keeps for the run as at the program's start, and
// Clean Screen off.
inline void resetGraphState()
{
    axisLimitsMemory() = AxisLimitsMemory{};
    HideUnusedForms = false;
}

} // namespace velmar::testing

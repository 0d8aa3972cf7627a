#pragma once
// SolverWindow: the window of one solver (solver.h): a page control with a page
// per figure, each holding the figure's picture, a row per measure (bold label,
// lime-on-black value field), an explanation and the buttons Clear, Solve,
// Close and Help. Solve (or Enter in a value field) runs the page's rules,
// writes the results and sends the page to the calculator's tape; refused data
// shows the window's error box.
//
// The value fields follow the rules of every calculator field: numbers are read
// by the one reader of typed numbers, a text that is no number or a number
// outside the field's range is told (its message names the field) when the
// field is left and on Solve, never while it is typed, and nothing is solved
// from it. What a solve wrote goes as soon as the user changes a field of its
// page to another value, so no result stands beside values it was not found
// from; a field the user empties is the unknown of the next Solve, and the
// figures stay. A Solve that finds nothing shows the page's hint. A result is
// shown in no more characters than the field takes typed, and no wider.

#include "calculators/geometry/solver.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QValidator>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmar {
class ElasticForm;
class GeometryKeeper;
class PageControl;
class TabRows;
}

namespace velmar::geometry {

class FigurePicture;

// The most characters a value field takes typed: a longer text typed or
// pasted is kept, told of and never solved from; a result the window writes
// is shown in a form that fits it.
class TypedLengthLimit : public QValidator {
    Q_OBJECT
public:
    TypedLengthLimit(int limit, QObject *parent);
    int limit() const { return m_limit; }
    State validate(QString &input, int &position) const override;

private:
    int m_limit;
};

class SolverWindow : public QDialog {
    Q_OBJECT
public:
    SolverWindow(QWidget *owner, const SolverWindowLayout &layout);

    const SolverWindowLayout &windowLayout() const { return m_layout; }
    PageControl *notebook() const { return m_notebook; }
    // The rows of tabs over the pages, in place of the page control's own
    // single row.
    TabRows *tabRows() const { return m_tabRows; }
    QLineEdit *field(const char *name) const;
    // The text a field stands for: what the user typed, or the whole result a
    // solve wrote where the field shows it shorter.
    QString fieldText(const QLineEdit *edit) const;
    QPushButton *pageButton(int page, const char *role) const;   // role "Clear", "Solve", "Close", "Help"

    // Solves the page (its Solve button).
    void solvePage(int page);
    // Empties every value field of every page.
    void ClearEmAll();
    // Empties the value fields of one page.
    void clearPage(int page);

protected:
    struct PageControls {
        QWidget *sheet = nullptr;
        FigurePicture *picture = nullptr;
        QLabel *explanation = nullptr;
        std::vector<QLineEdit *> fields;
        std::vector<QLabel *> labels;
        QList<QPushButton *> buttons;   // Clear, Solve, Close, Help
        std::vector<int> results;       // the fields the last solve wrote
    };
    const PageControls &pageControls(int page) const { return m_pages.at(page); }
    PageControls &pageControls(int page) { return m_pages.at(page); }

    // The page's option (type or number of sides); 0 here.
    virtual int option(int page) const;
    // Rectangle of row `row` in page coordinates: label and field.
    QRect labelRect(int row) const;
    QRect fieldRect(int row) const;
    // Finishes the layout: scaling and geometry keys. Called by the constructor
    // of the most derived window after it added its own controls.
    void finishLayout();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildPage(int index);
    void showError(int page);
    // The user changed a value field: the results of the page's last solve go
    // (but the field typed into, which holds what the user typed); emptied,
    // the field is the unknown of the next solve and the results stay.
    void fieldEdited(int page, int field);
    // The user left a value field: a text that is no value of it is told,
    // once until the text changes.
    void fieldLeft(int page, int field);
    // The message of a value field's text, once; true when told.
    bool tellInvalid(QLineEdit *edit, const QString &message);
    // The message of a field holding more characters typed than it takes
    // (empty when it does not).
    QString tooLongText(int page, int field) const;
    // Writes a result: a text too wide for its field, or longer than it takes
    // typed, is shown with fewer digits, never cut (and fitted again when the field's size or font
    // changes); fieldText() gives the whole one.
    void showResult(QLineEdit *edit, const QString &text);
    void fitResult(QLineEdit *edit);
    // Puts the tab rows at the top of the page control, as high as its width
    // needs, and the pages under them.
    void placePages();

    const SolverWindowLayout &m_layout;
    PageControl *m_notebook = nullptr;
    TabRows *m_tabRows = nullptr;
    int m_pageHeight = 0;   // at the design size
    std::vector<PageControls> m_pages;
    ElasticForm *m_elastic = nullptr;
    GeometryKeeper *m_geometry = nullptr;
    QSet<const QLineEdit *> m_told;   // fields whose invalid text was told
    struct Fitted {
        QString shown;   // what the field shows
        QString whole;   // the result written
    };
    QHash<const QLineEdit *, Fitted> m_fitted;   // results shown shorter
    bool m_closing = false;
    bool m_writing = false;           // while the window writes a result
};

// The picture of a figure, drawn to its own size.
class FigurePicture : public QWidget {
    Q_OBJECT
public:
    FigurePicture(QWidget *parent, const QString &figure);
    void setFigure(const QString &figure);
    QString figure() const { return m_figure; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_figure;
};

class TVolumeForm : public SolverWindow {
    Q_OBJECT
public:
    explicit TVolumeForm(QWidget *owner = nullptr);
};

class TSurfaceAreaForm : public SolverWindow {
    Q_OBJECT
public:
    explicit TSurfaceAreaForm(QWidget *owner = nullptr);
};

} // namespace velmar::geometry

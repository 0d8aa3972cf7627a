#pragma once
// Proportional layout: a window's controls are placed at design coordinates for a
// design client size, and when the window is resized every control's position and
// size, and every font height, is scaled by the ratio of the new client size to the
// design size. Controls can be excluded; present places can be taken as the new
// design; scaling can be suspended; an initial place and size can be given once,
// to be applied when the window is first shown.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>

class QWidget;

namespace velmar {

class ElasticForm : public QObject {
    Q_OBJECT
public:
    // `form` is the window; its present client size and every descendant's present
    // geometry and font become the design values.
    explicit ElasticForm(QWidget *form);

    QWidget *form() const { return m_form; }
    QSize designSize() const { return m_designSize; }

    // Take every descendant's present place, size and font as design values and
    // the present client size as the design size.
    void captureDesign();
    // The same with `designSize` as the design size, for a window whose controls
    // still stand at their design places while the window has already been given
    // another size (it is not shown yet).
    void captureDesign(const QSize &designSize);
    // Take one control's present place, size and visibility as its design values
    // (the size it has at the design client size).
    void setDesignFromCurrent(QWidget *control);
    // Take the window's present client size as its design size.
    void setDesignSizeFromCurrent();
    // Record a control added after construction at design coordinates.
    void addControl(QWidget *control);

    void exclude(QWidget *control);
    bool isExcluded(QWidget *control) const;

    void suspend() { ++m_suspended; }
    void resume();

    // One-shot outer geometry applied when the window is first shown.
    void setInitialGeometry(const QRect &outer);

    // Lays the controls out for the present client size.
    void rescale();

signals:
    void afterResize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design {
        QRect geometry;
        qreal pointSize = -1;
        int pixelSize = -1;
        // The width of the control's caption in the last font it was measured
        // in, at the design size and at the present one.
        struct Measured {
            QString caption;
            QFont font;
            qreal advance = 0;
        };
        Measured atDesign, atPresent;
    };
    void record(QWidget *control);
    void recordTree(QWidget *root);
    void forget(QWidget *control);
    void placeAt(QWidget *control, const Design &d, qreal rx, qreal ry);
    void letterAt(QWidget *control, Design &d, qreal ratio);
    static QFont captionFontInProportion(const QWidget *control, Design &d, const QFont &scaled, qreal ratio);

    QWidget *m_form;
    QSize m_designSize;
    QHash<QWidget *, Design> m_design;
    // The controls of m_design, each after the one it stands in: scaled in this
    // order, a control that takes its lettering from its container has the
    // scaled lettering already when its turn comes.
    QList<QWidget *> m_order;
    QSet<QWidget *> m_excluded;
    int m_suspended = 0;
    bool m_layingOut = false;
    bool m_hasInitial = false;
    int m_rescales = 0;   // scalings done
    QRect m_initial;
    Design m_formFont;
};

} // namespace velmar

#include "platform/elastic_form.h"

#include "platform/numeric_edit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <unordered_map>

namespace velmar {

ElasticForm::ElasticForm(QWidget *form)
    : QObject(form)
    , m_form(form)
{
    setObjectName(QStringLiteral("ElasticForm") + form->objectName());
    captureDesign();
    form->installEventFilter(this);
}

void ElasticForm::record(QWidget *control)
{
    Design d;
    d.geometry = control->geometry();
    const QFont f = control->font();
    d.pointSize = f.pointSizeF();
    d.pixelSize = f.pixelSize();
    if (!m_design.contains(control))
        m_order.append(control);
    m_design.insert(control, d);
}

void ElasticForm::forget(QWidget *control)
{
    m_design.remove(control);
    m_order.removeOne(control);
}

namespace {

// Lists, memos, spin boxes and combo boxes lay out their inner parts themselves.
bool laysOutItsOwnParts(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w);
}

} // namespace

void ElasticForm::recordTree(QWidget *root)
{
    const auto children = root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;   // dialogs owned by the form are windows of their own
        record(child);
        if (!laysOutItsOwnParts(child))
            recordTree(child);
    }
}

void ElasticForm::captureDesign()
{
    captureDesign(m_form->size());
}

void ElasticForm::captureDesign(const QSize &designSize)
{
    m_design.clear();
    m_order.clear();
    m_designSize = designSize;
    const QFont f = m_form->font();
    m_formFont.pointSize = f.pointSizeF();
    m_formFont.pixelSize = f.pixelSize();
    recordTree(m_form);
}

void ElasticForm::setDesignFromCurrent(QWidget *control)
{
    if (m_designSize.isEmpty() || m_form->size().isEmpty()) {
        record(control);
        return;
    }
    // The present geometry is at the present scale: bring it back to design scale.
    const qreal rx = qreal(m_form->width()) / m_designSize.width();
    const qreal ry = qreal(m_form->height()) / m_designSize.height();
    const QRect g = control->geometry();
    Design d = m_design.value(control);
    d.geometry = QRect(qRound(g.x() / rx), qRound(g.y() / ry), qRound(g.width() / rx), qRound(g.height() / ry));
    if (!m_design.contains(control)) {
        d.pointSize = control->font().pointSizeF();
        d.pixelSize = control->font().pixelSize();
        m_order.append(control);
    }
    m_design.insert(control, d);
}

void ElasticForm::setDesignSizeFromCurrent()
{
    m_designSize = m_form->size();
    for (auto it = m_design.begin(); it != m_design.end(); ++it)
        it->geometry = it.key()->geometry();
}

void ElasticForm::addControl(QWidget *control)
{
    record(control);
    if (!laysOutItsOwnParts(control))
        recordTree(control);
}

void ElasticForm::exclude(QWidget *control)
{
    m_excluded.insert(control);
}

bool ElasticForm::isExcluded(QWidget *control) const
{
    for (QWidget *w = control; w && w != m_form; w = w->parentWidget())
        if (m_excluded.contains(w))
            return true;
    return false;
}

void ElasticForm::resume()
{
    if (m_suspended > 0 && --m_suspended == 0)
        rescale();
}

void ElasticForm::setInitialGeometry(const QRect &outer)
{
    m_hasInitial = true;
    m_initial = outer;
}

namespace {

QFont scaledFont(QFont f, qreal pointSize, int pixelSize, qreal ratio)
{
    if (pixelSize > 0)
        f.setPixelSize(std::max(1, qRound(pixelSize * ratio)));
    else if (pointSize > 0)
        f.setPointSizeF(std::max<qreal>(1.0, pointSize * ratio));
    return f;
}

// The one-line caption a control shows beside or above its contents.
QString captionOf(const QWidget *w)
{
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return static_cast<const QAbstractButton *>(w)->text();
    return QString();
}

// The width of `text` in `font` on `control`'s screen: a window opened again
// measures its captions in the same fonts as before, and windows share fonts.
qreal advanceOf(const QWidget *control, const QFont &font, const QString &text)
{
    struct Key {
        QFont font;
        QString text;
        int dpi;
        bool operator==(const Key &) const = default;
    };
    struct Hash {
        size_t operator()(const Key &k) const { return qHashMulti(0, k.font, k.text, k.dpi); }
    };
    static std::unordered_map<Key, qreal, Hash> measured;
    Key key{font, text, control->logicalDpiX()};
    if (const auto it = measured.find(key); it != measured.end())
        return it->second;
    if (measured.size() >= 4096)
        measured.clear();
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    measured.emplace(std::move(key), width);
    return width;
}

} // namespace

// Text does not widen in proportion to its font (glyph widths are rounded per
// size), so a caption that just fitted at the design size can be cut when the
// window grows. Such a caption's font (`scaled`, the font of the control's
// size) is made smaller until its text is no wider, relative to the design,
// than the control has grown. The font the control is to have.
QFont ElasticForm::captionFontInProportion(const QWidget *control, Design &d, const QFont &scaled, qreal ratio)
{
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return scaled;
    // A window scaled again and again measures the same caption in the same
    // two fonts: each is measured once.
    const auto advance = [&](Design::Measured &m, const QFont &font) {
        if (m.caption != caption || m.font != font) {
            m.caption = caption;
            m.font = font;
            m.advance = advanceOf(control, font, caption);
        }
        return m.advance;
    };
    const qreal allowed = advance(d.atDesign, scaledFont(scaled, d.pointSize, d.pixelSize, 1)) * ratio + 0.5;
    if (advance(d.atPresent, scaled) <= allowed)
        return scaled;
    QFont f = scaled;
    for (int step = 0; step < 12 && advanceOf(control, f, caption) > allowed; ++step) {
        if (f.pixelSize() > 0) {
            if (f.pixelSize() <= 1)
                break;
            f.setPixelSize(f.pixelSize() - 1);
        } else {
            if (f.pointSizeF() <= 1.25)
                break;
            f.setPointSizeF(f.pointSizeF() - 0.25);
        }
    }
    return f;
}

void ElasticForm::placeAt(QWidget *control, const Design &d, qreal rx, qreal ry)
{
    const QRect g = d.geometry;
    const int left = qRound(g.x() * rx);
    const int top = qRound(g.y() * ry);
    const int right = qRound((g.x() + g.width()) * rx);
    const int bottom = qRound((g.y() + g.height()) * ry);
    control->setGeometry(left, top, right - left, bottom - top);
}

void ElasticForm::letterAt(QWidget *control, Design &d, qreal ratio)
{
    QFont font = scaledFont(control->font(), d.pointSize, d.pixelSize, ratio);
    if (ratio != 1)
        font = captionFontInProportion(control, d, font, ratio);
    // Set once, as it is to be: every change of a container's font is handed
    // to each control inside it. A control that already shows the font keeps
    // it as it has it (mostly from its window): setting the very same font of
    // its own would still count as a change, for which a combo box makes its
    // drop-down list and lays out every entry of it.
    if (font != control->font())
        control->setFont(font);
}

void ElasticForm::rescale()
{
    if (m_suspended > 0 || m_layingOut || m_designSize.isEmpty())
        return;
    m_layingOut = true;
    const qreal rx = qreal(m_form->width()) / m_designSize.width();
    const qreal ry = qreal(m_form->height()) / m_designSize.height();
    {
        const NumericEdit::FittingDeferred fitOnce;
        // A copy: a control removed while the others are scaled is forgotten.
        const QList<QWidget *> order = m_order;
        // Places first, containers before what they hold (a container may
        // arrange its children when it is resized).
        for (QWidget *control : order) {
            const auto it = m_design.constFind(control);
            if (it != m_design.cend() && !isExcluded(control))
                placeAt(control, *it, rx, ry);
        }
        // Then the lettering, inner controls before their containers: a
        // control that has its font already keeps it when its container's
        // font changes, so each control takes in one change of font, not one
        // from every container around it and then its own.
        for (auto c = order.crbegin(); c != order.crend(); ++c) {
            QWidget *control = *c;
            const auto it = m_design.constFind(control);
            if (it == m_design.cend() || isExcluded(control))
                continue;
            // Worked on a copy, as a handler of the events may add controls.
            Design d = *it;
            letterAt(control, d, std::min(rx, ry));
            if (const auto kept = m_design.find(control); kept != m_design.end()) {
                kept->atDesign = d.atDesign;
                kept->atPresent = d.atPresent;
            }
        }
    }
    m_layingOut = false;
    ++m_rescales;
    emit afterResize();
}

bool ElasticForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form) {
        if (event->type() == QEvent::Resize) {
            rescale();
        } else if (event->type() == QEvent::Show && m_hasInitial) {
            m_hasInitial = false;
            m_form->move(m_initial.topLeft());
            const int scaled = m_rescales;
            m_form->resize(m_initial.size());
            // Scaled already where the size changed.
            if (m_rescales == scaled)
                rescale();
        } else if (event->type() == QEvent::ChildRemoved) {
            // Forget controls that are gone.
            const QObject *removed = static_cast<QChildEvent *>(event)->child();
            const QList<QWidget *> controls = m_order;
            for (QWidget *control : controls) {
                if (control->parent() == nullptr || control == removed)
                    forget(control);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmar

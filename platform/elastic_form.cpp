#include "platform/elastic_form.h"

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
    m_design.insert(control, d);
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

// Text does not widen in proportion to its font (glyph widths are rounded per
// size), so a caption that just fitted at the design size can be cut when the
// window grows. Such a caption's font is made smaller until its text is no
// wider, relative to the design, than the control has grown.
void keepCaptionInProportion(QWidget *control, const QFont &designFont, qreal ratio)
{
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return;
    const qreal allowed = QFontMetricsF(designFont).horizontalAdvance(caption) * ratio + 0.5;
    QFont f = control->font();
    for (int step = 0; step < 12 && QFontMetricsF(f).horizontalAdvance(caption) > allowed; ++step) {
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
    // A caption that fits keeps its font (the same font set again still counts
    // as a change, which lays the control out again).
    if (f != control->font())
        control->setFont(f);
}

} // namespace

void ElasticForm::applyTo(QWidget *control, const Design &d, qreal rx, qreal ry)
{
    const QRect g = d.geometry;
    const int left = qRound(g.x() * rx);
    const int top = qRound(g.y() * ry);
    const int right = qRound((g.x() + g.width()) * rx);
    const int bottom = qRound((g.y() + g.height()) * ry);
    control->setGeometry(left, top, right - left, bottom - top);
    const qreal ratio = std::min(rx, ry);
    // A control that already shows the font of its size keeps it as it has it
    // (mostly from its window): setting the very same font of its own would
    // still count as a change, for which a combo box makes its drop-down list
    // and lays out every entry of it.
    const QFont scaled = scaledFont(control->font(), d.pointSize, d.pixelSize, ratio);
    if (scaled != control->font())
        control->setFont(scaled);
    if (ratio != 1)
        keepCaptionInProportion(control, scaledFont(control->font(), d.pointSize, d.pixelSize, 1), ratio);
}

void ElasticForm::rescale()
{
    if (m_suspended > 0 || m_layingOut || m_designSize.isEmpty())
        return;
    m_layingOut = true;
    const qreal rx = qreal(m_form->width()) / m_designSize.width();
    const qreal ry = qreal(m_form->height()) / m_designSize.height();
    for (auto it = m_design.cbegin(); it != m_design.cend(); ++it) {
        QWidget *control = it.key();
        if (!isExcluded(control))
            applyTo(control, it.value(), rx, ry);
    }
    m_layingOut = false;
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
            m_form->resize(m_initial.size());
            rescale();
        } else if (event->type() == QEvent::ChildRemoved) {
            // Forget controls that are gone.
            for (auto it = m_design.begin(); it != m_design.end();) {
                if (it.key()->parent() == nullptr || it.key() == static_cast<QChildEvent *>(event)->child())
                    it = m_design.erase(it);
                else
                    ++it;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmar

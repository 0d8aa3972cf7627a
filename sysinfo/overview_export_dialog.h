#pragma once
// "System Overview Export": the plain-text system overview in a memo to copy from.

#include <QDialog>
#include <QStringList>

class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace velmar {

class ElasticForm;
class GeometryKeeper;

class Tdlg_msi_EO : public QDialog {
    Q_OBJECT
public:
    explicit Tdlg_msi_EO(QWidget *owner = nullptr);

    void setOverview(const QStringList &lines);
    QPlainTextEdit *memo() const { return Memo; }

public slots:
    void Copy1Click();
    void Exit1Click();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPlainTextEdit *Memo;
    QPushButton *SIOverviewCancel;
    QMenu *OVPop;
    ElasticForm *ElasticFormOV;
    GeometryKeeper *m_geometry;
};

} // namespace velmar

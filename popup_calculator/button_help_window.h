#pragma once
// THelpForm: the small window that shows one button-help text of CALC.ELP, the
// hot-key list, and the check box that right-justifies the calculator tape.

#include <QDialog>

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace velmar {

class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget *owner = nullptr);

    // The lines HelpMemo shows (a topic's title line and text).
    void showLines(const QStringList &lines);
    QStringList lines() const;

    // The tape's right-justify flag, mirrored by the check box; each click reports
    // the new state.
    void setRightJustify(bool rightJustify, std::function<void(bool)> changed);

    QPlainTextEdit *HelpMemo = nullptr;
    QPushButton *HelpOK = nullptr;
    QPushButton *HotKeyBtn = nullptr;
    QCheckBox *JustifyTapeRight = nullptr;

public slots:
    void HelpOKClick();
    void HotKeyBtnClick();
    void JustifyTapeRightClick();
    void FormDeactivate();

protected:
    bool event(QEvent *event) override;

private:
    std::function<void(bool)> m_rightJustifyChanged;
};

} // namespace velmar

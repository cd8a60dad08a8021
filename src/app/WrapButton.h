// A push button whose caption wraps onto further lines when it is wider than the
// button, as a classic Windows button's does.
#pragma once

#include <QPushButton>

namespace lumeno {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumeno

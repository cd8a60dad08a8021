// While the user-interface thread waits on something, the program takes no input:
// clicks, keys and wheel turns made meanwhile are thrown away, so they cannot start
// the same action again once the wait is over.
#pragma once

#include <QObject>

namespace lumeno {

class DropUserInput final : public QObject {
public:
    DropUserInput();
    // Input that is still queued from the wait is dropped before the filter goes.
    ~DropUserInput() override;
    DropUserInput(const DropUserInput&) = delete;
    DropUserInput& operator=(const DropUserInput&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lumeno

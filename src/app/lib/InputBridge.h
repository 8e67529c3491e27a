#pragma once

namespace grimhollow {

/// Hands the frame's pointer, key and text events from the platform's input to the interface, and the
/// window's size to the layout. The window's events and the journey runner's injected ones both pass here,
/// so a script touches the same widgets a player would.
class InputBridge {
public:
    void Connect();
    void Disconnect();

private:
    unsigned long long subscription_ = 0;
};

} // namespace grimhollow

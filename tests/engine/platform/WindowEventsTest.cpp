/*
 * Pushes hand-made SDL events through a real window and checks what engine input they become. The
 * fixture opens a window of 320 by 200, and each Pump moves the SDL queue into the test's Input
 * and applies it, so the events pushed before one Pump form one frame. Mouse positions are pixels
 * and finger positions are fractions of the window, yet both end up as pointers in pixels.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument of 0 keeps a driver that is already chosen. This has to come before
        // the window opens, because SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions options;
        options.width = 320;
        options.height = 200;
        window = Window::Open(options);
        ASSERT_NE(window, nullptr);
        Pump(); // the first pump reports the size
    }

    void Pump() {
        // PumpEvents only queues into the input; without the Update after it, the test would still
        // see the previous frame.
        window->PumpEvents(input);
        input.Update();
    }

    static void Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    static void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
    }
    static void Focus(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<Window> window;
    Input input;
};

// Finds a pointer by position because its id is what the tests want to learn; -1 means that none
// is there. The comparison is exact, which works for fractions such as 0.25 or 0.5 of the window
// size, but would be fragile for 0.1.
int PointerAt(const Input& input, float x, float y) {
    for (const Pointer& pointer : input.Pointers()) {
        if (pointer.x == x && pointer.y == y) {
            return pointer.id;
        }
    }
    return -1;
}

} // namespace

TEST_F(WindowEventsTest, MouseAndFingersBecomePointersAndButtonsAndKeysBecomeKeys) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Key(SDL_KEYDOWN, SDLK_SPACE, 1); // auto-repeat
    Key(SDL_KEYDOWN, SDLK_r);
    Pump();
    EXPECT_EQ(PointerAt(input, 160, 100), 0) << "the first finger is pointer 0";
    EXPECT_EQ(PointerAt(input, 10, 20), -1) << "the left button cannot take a finger's pointer";
    EXPECT_TRUE(input.IsKeyDown("MouseRight"));
    EXPECT_TRUE(input.IsKeyDown("Space"));
    EXPECT_TRUE(input.IsKeyDown("R"));
    // The finger, the right button, Space and R make four; the refused left button and the
    // repeated Space add nothing.
    EXPECT_EQ(input.Events().size(), 4u);

    // The lift frees pointer 0, which lets the left button take it in the next frame.
    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Pump();
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    Finger(SDL_FINGERDOWN, 78, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 79, 0.75f, 0.5f);
    Finger(SDL_FINGERMOTION, 79, 1.0f, 1.0f);
    Pump();
    EXPECT_EQ(PointerAt(input, 10, 20), 0);
    // A quarter of 320 is 80 and half of 200 is 100.
    EXPECT_EQ(PointerAt(input, 80, 100), 1) << "fingers count up past the held button";
    EXPECT_EQ(PointerAt(input, 320, 200), 2);
}

TEST_F(WindowEventsTest, LosingFocusForgetsFingersSoTheirLateLiftsMeanNothing) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f);
    Pump();
    ASSERT_EQ(input.Pointers().size(), 2u);
    Focus(SDL_WINDOWEVENT_FOCUS_LOST);
    // Pushed into the same pump as the loss of focus, so the window has to forget its fingers
    // before it reaches this lift.
    Finger(SDL_FINGERUP, 6, 0.1f, 0.1f);
    Pump();
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_FALSE(input.HasFocus());
    for (const InputEvent& event : input.Events()) {
        EXPECT_NE(event.type, InputEventType::PointerUp) << "cancelled, never lifted";
    }

    Focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    Pump();
    EXPECT_TRUE(input.HasFocus());
    // Numbering starts again at 0, which shows that fingers 5 and 6 no longer hold their pointers.
    EXPECT_EQ(PointerAt(input, 160, 100), 0);
}

#pragma once

namespace engine {
class Text;
struct UiDrawList;
} // namespace engine

namespace Grimhollow {

/// Lays `text` out at its natural size and writes its glyph quads into `list`, centred on the origin of
/// the world renderer that draws the list.
void FillCentred(engine::Text& text, engine::UiDrawList& list);

} // namespace Grimhollow

#include "content/ui/BattleMarksPrefabs.h"

#include "content/Registration.h"
#include "content/ui/UiKit.h"
#include "engine/render/Image.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/SpriteSheet.h"
#include "engine/text/Text.h"
#include "engine/widgets/Canvas.h"
#include "ui/feedback/FloatingTextManager.h"
#include "ui/hud/HPBarManager.h"
#include "ui/hud/Radar.h"
#include "ui/theme/UiTheme.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace content::ui {

using namespace Grimhollow;

namespace {

// Under the HUD (10): bars and numbers never cover a button.
constexpr int MarksOrder = 5;
constexpr int DamageLabels = 8;  ///< numbers falling at once; more costs a label each
constexpr int ArrowsPerKind = 6; ///< zombie arrows; thrown objects get half as many per kind
constexpr int GlyphCell = 48;    ///< pixels of one glyph of the damage sheet
constexpr int GlyphOutline = 4;  ///< pixels of the glyphs' dark outline
/// Pixels of outline a sprite keeps beside its fill: half, so that neighbours share one outline's width.
constexpr int OutlineKept = GlyphOutline / 2;
constexpr const char* SmallBossText = "Prefabs/UI/BossDamageTextSmall";
constexpr const char* BigBossText = "Prefabs/UI/BossDamageTextBig";
constexpr std::uint32_t RowColours[] = { ///< 0xAABBGGRR: row 0 plain white, row 1 the hit colour
    0xFFFFFFFF, 0xFF3A8CFF};

std::uint8_t Blend(std::uint8_t under, std::uint8_t over, float alpha) {
    return std::uint8_t(std::lround(float(under) * (1 - alpha) + float(over) * alpha));
}

/// Copies one laid-out glyph quad, its coverage tinted with the quad's colour, into the sheet. Returns the
/// first and one past the last column of the cell it inked (an empty range when none).
std::pair<int, int> Stamp(engine::Image& sheet, const engine::TextQuad& quad, int cellX, int cellY) {
    int first = GlyphCell, end = 0;
    const engine::Image& atlas = *quad.image;
    float w = quad.x1 - quad.x0, h = quad.y1 - quad.y0;
    for (int y = int(std::floor(quad.y0)); y < int(std::ceil(quad.y1)); ++y) {
        for (int x = int(std::floor(quad.x0)); x < int(std::ceil(quad.x1)); ++x) {
            if (x < 0 || y < 0 || x >= GlyphCell || y >= GlyphCell || w <= 0 || h <= 0) {
                continue;
            }
            float u = quad.u0 + (float(x) + 0.5f - quad.x0) / w * (quad.u1 - quad.u0);
            float v = quad.v0 + (float(y) + 0.5f - quad.y0) / h * (quad.v1 - quad.v0);
            int sx = std::clamp(int(u * float(atlas.Width())), 0, atlas.Width() - 1);
            int sy = std::clamp(int(v * float(atlas.Height())), 0, atlas.Height() - 1);
            float alpha = float(atlas.Pixels()[std::size_t(sy * atlas.Width() + sx) * 4 + 3]) / 255 *
                          float(quad.rgba >> 24) / 255;
            std::uint8_t* out = &sheet.Pixels()[std::size_t((cellY + y) * sheet.Width() + cellX + x) * 4];
            for (int c = 0; c < 3; ++c) {
                out[c] = Blend(out[c], std::uint8_t(quad.rgba >> (8 * c)), alpha);
            }
            out[3] = std::uint8_t(std::min(255.0f, float(out[3]) + alpha * float(255 - out[3])));
            if (alpha > 0) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
        }
    }
    return {first, end};
}

/// The damage numbers' glyphs: rows of the 23 characters that numbers are written with, drawn once
/// from the interface font with a dark outline, so that they read over any scene.
const engine::SpriteSheet& GlyphSheet() {
    // Made once and kept for the process: labels of every later battle point at it.
    static std::unique_ptr<engine::Image> pixels;
    static engine::SpriteSheet sheet = [] {
        engine::SpriteSheet made;
        constexpr int rows = int(std::size(RowColours));
        const int columns = int(HPBarManager::mapChars.size());
        pixels = std::make_unique<engine::Image>(columns * GlyphCell, rows * GlyphCell);
        made.image = engine::Ref<engine::Image>(pixels.get());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                engine::Text glyph;
                engine::TextStyle style;
                style.size = 40;
                style.color = RowColours[row];
                style.outlineWidth = GlyphOutline;
                style.alignH = engine::TextAlignH::Center;
                style.alignV = engine::TextAlignV::Middle;
                glyph.SetStyle(style);
                glyph.SetBox(GlyphCell, GlyphCell);
                glyph.SetString(std::string(1, HPBarManager::mapChars[std::size_t(column)]));
                int x0 = GlyphCell, x1 = 0; // the fill's columns, the outline left out
                for (const engine::TextQuad& quad : glyph.Mesh().quads) {
                    if (quad.image != nullptr && quad.alphaMask) {
                        auto [first, end] = Stamp(*made.image, quad, column * GlyphCell, row * GlyphCell);
                        if (quad.rgba == style.color) {
                            x0 = std::min(x0, first);
                            x1 = std::max(x1, end);
                        }
                    }
                }
                // The sprite spans the fill and half the outline either side: the digits of a number then
                // sit one outline apart, as the letters of an outlined word do, not two.
                x0 = x1 > x0 ? std::max(0, x0 - OutlineKept) : 0;
                x1 = x1 > 0 ? std::min(GlyphCell, x1 + OutlineKept) : GlyphCell;
                made.sprites[std::to_string(row * columns + column)] = {column * GlyphCell + x0,
                                                                        row * GlyphCell, x1 - x0, GlyphCell};
            }
        }
        made.image->MarkChanged();
        return made;
    }();
    return sheet;
}

engine::GameObject& BuildHpBar() {
    auto& bar = engine::GameObject::Create("HPBar");
    bar.AddComponent<engine::RectTransform>().sizeDelta = {84, 14};
    auto& track = Panel("Track", bar.transform(), {{0.5f, 0.5f}, {0, 0}, {84, 14}}, UiTheme::Outline);
    track.raycastTarget = false;
    auto& fore = Panel("Fore", bar.transform(), {{0.5f, 0.5f}, {0, 0}, {78, 8}}, UiTheme::Win);
    fore.sprite = UiTheme::Icon("solid", 16);
    fore.type = engine::UiImage::Type::Filled;
    fore.raycastTarget = false;
    bar.AddComponent<HPBar>().fore = engine::Ref<engine::UiImage>(fore);
    return bar;
}

engine::GameObject& BuildHpBarCanvas() {
    auto& canvas = engine::Canvas::Create("CanvasHpBars", MarksOrder);
    for (int i = 0; i < DamageLabels; ++i) {
        auto& number = Label("Damage", canvas.transform(), {{0.5f, 0.5f}, {0, 0}, {200, 56}}, "",
                             UiTheme::Heading, UiTheme::Text);
        number.sprites = &GlyphSheet();
        number.gameObject().SetActive(false);
    }
    return canvas.gameObject();
}

void Arrows(const std::string& name, engine::Transform& area, int count, glm::vec4 colour, float size,
            std::vector<engine::Ref<engine::RectTransform>>& into) {
    for (int i = 0; i < count; ++i) {
        auto& arrow = Icon(name, area, {{0.5f, 0.5f}, {0, 0}, {size, size}}, "radar", colour);
        arrow.raycastTarget = false;
        arrow.gameObject().SetActive(false);
        into.emplace_back(arrow.gameObject().GetComponent<engine::RectTransform>());
    }
}

} // namespace

/// A boss's damage in the world: big while it stands in the open, small while it hides or grapples.
engine::GameObject& BuildBossDamageText(float pixels, std::uint32_t colour) {
    auto& object = engine::GameObject::Create("BossDamageText");
    auto& text = object.AddComponent<FloatingText>();
    auto& mesh = object.AddComponent<engine::WorldUiRenderer>();
    mesh.metresPerPixel = 0.012f;
    mesh.depthTest = false; // a number behind the boss's own arm still reads
    text.txtMesh = engine::Ref<engine::WorldUiRenderer>(mesh);
    text.style.size = pixels;
    text.style.color = colour;
    text.style.outlineWidth = pixels / 12;
    text.style.wrap = false;
    return object;
}

void AddFloatingTexts(engine::Transform& root) {
    auto& manager =
        engine::GameObject::Create("FloatingTextManager", root).AddComponent<FloatingTextManager>();
    manager.templates = {{"BossDamageTextSmall", SmallBossText}, {"BossDamageTextBig", BigBossText}};
}

Grimhollow::Radar& AddRadar(engine::Transform& hudRoot) {
    auto& area = Rect("Radar", hudRoot, {});
    area.Stretch();
    // Arrows keep to the band between the zombie counter under the banner and the buttons, so none hides
    // under either.
    constexpr float Top = 136, Bottom = 300; // reference units
    area.sizeDelta = {0, -(Top + Bottom)};
    area.anchoredPosition = {0, (Bottom - Top) / 2};
    auto& radar = area.gameObject().AddComponent<Radar>();
    radar.area = engine::Ref<engine::RectTransform>(area);
    Arrows("ZombieArrow", area.transform(), ArrowsPerKind, UiTheme::Danger, 56, radar.icons);
    Arrows("BarrelArrow", area.transform(), ArrowsPerKind / 2, UiTheme::Accent, 64,
           radar.iconsBossBarrelObject);
    Arrows("BombArrow", area.transform(), ArrowsPerKind / 2, UiTheme::Accent, 64,
           radar.iconsBossHasBombObject);
    Arrows("ThrowArrow", area.transform(), ArrowsPerKind / 2, UiTheme::Gold, 64, radar.iconsBossObject);
    return radar;
}

namespace {
const Registration registration(&RegisterBattleMarksPrefabs);
}

void RegisterBattleMarksPrefabs() {
    auto& world = engine::World::Get();
    world.RegisterPrefab(HPBarManager::CanvasPath,
                         []() -> engine::GameObject& { return BuildHpBarCanvas(); });
    world.RegisterPrefab(HPBarManager::BarPath, []() -> engine::GameObject& { return BuildHpBar(); });
    // A big number is under 0.6 m tall, so that the five or six of a burst of hits fit apart in the
    // 2.75 m they are scattered over; at 12 m its digits are still 25 pixels tall in a 720-line frame.
    world.RegisterPrefab(SmallBossText,
                         []() -> engine::GameObject& { return BuildBossDamageText(30, 0xFF40C8FF); });
    world.RegisterPrefab(BigBossText,
                         []() -> engine::GameObject& { return BuildBossDamageText(48, 0xFF3A50FF); });
}

} // namespace content::ui

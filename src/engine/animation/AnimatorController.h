#pragma once

#include "engine/assets/Resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

/// A state machine of clips, loaded from a JSON file in assets/ (for instance
/// "animators/zombie.json"). The format:
///
///     {
///       "model": "models/zombie.glb",
///       "parameters": [
///         {"name": "MovingSpeed", "type": "float"},
///         {"name": "isLive", "type": "bool", "default": true},
///         {"name": "Hand", "type": "int", "default": 1},
///         {"name": "Attack", "type": "trigger"}
///       ],
///       "entry": "Idle",
///       "states": [
///         {"name": "Idle", "clip": "Idle"},
///         {"name": "Walk", "blend": "MovingSpeed",
///          "motions": [{"clip": "Idle", "at": 0}, {"clip": "Walk", "at": 1.5}],
///          "speedParameter": "WalkScale", "cycleOffsetParameter": "Offset",
///          "transitions": [{"to": "Idle", "when": ["MovingSpeed < 0.1"], "duration": 0.2}]},
///         {"name": "Attack", "clip": "models/zombie_attacks.glb#Bite", "loop": false, "speed": 1.2,
///          "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}]}
///       ],
///       "anyState": [{"to": "Attack", "when": ["Attack", "isLive"], "duration": 0.1}]
///     }
///
/// - "clip" is a clip name in "model", or "file.glb#Clip" for a clip of another model.
/// - A state loops unless "loop" is false. Its rate is "speed" (1) times the float parameter
///   "speedParameter" when given; it starts at the normalised time "cycleOffset" (0), or at the value of
///   the float parameter "cycleOffsetParameter".
/// - A blend state ("blend" names a float parameter) mixes the two "motions" whose "at" values enclose
///   the parameter, all at one normalised time; its events are those of the heavier motion.
/// - A transition fires when all of its "when" conditions hold and, with "exitTime" (normalised; 0.9
///   is 90 % of the clip), once the state has played that far in its current loop pass. Conditions are
///   "Name" (a bool is true or a trigger is set), "!Name", "Name > 1.5", "Name < 0.1", "Name == 2" and
///   "Name != 2". "duration" is the cross-fade in seconds (0 cuts), "offset" the destination's
///   normalised start time. The first transition that can fire wins; triggers it reads are consumed.
/// - "anyState" transitions are checked first, from every state, also during a cross-fade; one into
///   the state already playing fires only with "toSelf": true.
/// A file with an error is reported by name and reason, and yields no controller.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class Op { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        int id = 0; ///< Animator::StringToHash(name)
        ParameterType type = ParameterType::Float;
        float defaultValue = 0;
    };
    struct Condition {
        int parameter = -1;
        Op op = Op::If;
        float threshold = 0;
    };
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0; ///< normalised
        float duration = 0; ///< seconds
        float offset = 0;   ///< normalised
        bool toSelf = false;
    };
    struct Motion {
        std::shared_ptr<const AnimationClip> clip;
        float at = 0;
    };
    struct State {
        std::string name;
        int id = 0;
        std::vector<Motion> motions; ///< ascending "at"; one for a plain clip state
        int blendParameter = -1;
        bool loop = true;
        float speed = 1;
        int speedParameter = -1;
        float cycleOffset = 0;
        int cycleOffsetParameter = -1;
        std::vector<Transition> transitions;
    };

    std::string modelName;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int entry = 0;

    int FindParameter(int id) const;
    int FindState(int id) const;

    /// `name` labels the reports; null when the text is malformed.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view name);
    static std::shared_ptr<AnimatorController> ReadFile(const std::filesystem::path& file);
};

template <>
struct ResourceLoader<AnimatorController> {
    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file) {
        return AnimatorController::ReadFile(file);
    }
};

} // namespace engine

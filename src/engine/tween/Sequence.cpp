/*
 * Builds a timeline as one node whose children and callbacks carry their start times in seconds.
 * Tweens enter through Place, which takes them over and stretches the node's duration, and that
 * duration is in turn where the next appended item goes.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenNode.h"

#include <algorithm>

namespace engine {

Sequence Sequence::Create() {
    auto node = std::make_shared<detail::TweenNode>();
    node->isSequence = true;
    detail::Launch(node);
    return Sequence(node);
}

// An empty handle, the sequence itself or a tween that already belongs to a sequence is ignored.
Sequence& Sequence::Place(double at, const Tween& tween) {
    const auto& member = NodeOf(tween);
    if (!node_ || !member || member == node_ || member->nested) {
        return *this;
    }
    member->nested = true;
    if (member->loops < 0) {
        member->loops = 1;
    }
    node_->children.push_back({at, member});
    // Total counts delay and loops: placed at 2 with a delay of 0.5 and two cycles of 1 second, a
    // member ends at 4.5.
    node_->duration = std::max(node_->duration, at + member->Total());
    lastStart_ = at;
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Place(node_ ? node_->duration : 0, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Place(lastStart_, tween);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Place(seconds, tween);
}

// Leaves lastStart_ alone, so a Join after a pause still lines up with the last tween.
Sequence& Sequence::AppendInterval(float seconds) {
    if (node_) {
        node_->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    return InsertCallback(node_ ? static_cast<float>(node_->duration) : 0, std::move(action));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> action) {
    if (node_) {
        node_->callbacks.push_back({seconds, std::move(action)});
        node_->duration = std::max<double>(node_->duration, seconds);
    }
    return *this;
}

} // namespace engine

// The skill tree and the items of the loadout screen.
#include "client/net_client.h"

namespace brisvane {
namespace {

// Answers the loadout screen's questions about skills and items from the shared skill tree and the
// name tables of the code types. A skill is addressed by its index in the tree's node list, an
// item by a kind and a code within that kind. The item lookups choose by kind before they
// interpret the code, and item_unlock_skill links the two sides by giving a node index that
// skill_meta and skill_text accept.
enum ItemKind { PRIMARY, ROLE, GEAR, ARMOUR };

// Armour 1 and gear are the cases that can need an unlock; an unknown gear code is treated as
// Gear::Empty.
std::optional<Unlock> unlock_needed_by(i32 kind, i32 i) {
    if (kind == ARMOUR && i == 1) return Unlock::Heavy;
    return kind == GEAR ? Gear::from_code(saturate<u8>(i)).value_or(Gear::Empty).needs() : std::nullopt;
}

}  // namespace

i32 NetClient::skill_count() const { return static_cast<i32>(skills::tree().nodes.size()); }

Ints NetClient::skill_meta(i32 i) const {
    const skills::Node* node = item_at(skills::tree().nodes, i);
    if (!node) return {};
    // The fourth value counts the prerequisites, which follow it one by one, so a node with two of
    // them gives six values.
    return records_after(ints(u8{node->branch}, node->row, node->cost, node->prereqs.size()), node->prereqs,
                         ints<size_t>);
}

Texts NetClient::skill_text(i32 i) const {
    const skills::Node* node = item_at(skills::tree().nodes, i);
    return node ? Texts{node->id, node->name, node->description} : Texts();
}

Text NetClient::branch_name(i32 b) const { return name_of_code<Branch>(saturate<u8>(b)); }

Text NetClient::item_name(i32 kind, i32 i) const {
    switch (kind) {
        case PRIMARY: return name_of_code<Primary>(saturate<u8>(i));
        case ROLE: return name_of_code<Role>(saturate<u8>(i));
        case GEAR: return name_of_code<Gear>(saturate<u8>(i));
        // ARMOUR and unknown kinds both land here, and a positive code picks the second armour
        // name.
        default: return armour_name(i > 0);
    }
}

Text NetClient::item_desc(i32 kind, i32 i) const {
    switch (kind) {
        case ROLE: return Role::from_code(saturate<u8>(i)).value_or(Role::NoKit).description();
        case GEAR: return Gear::from_code(saturate<u8>(i)).value_or(Gear::Empty).description();
        case ARMOUR: return skills::tree().armour_text[i > 0].description;
        default: return {};
    }
}

i32 NetClient::item_unlock_skill(i32 kind, i32 i) const {
    const std::optional<Unlock> needed = unlock_needed_by(kind, i);
    if (!needed) return -1;
    const std::vector<skills::Node>& nodes = skills::tree().nodes;
    const auto found = std::ranges::find(nodes, needed, &skills::Node::unlock);
    // The first node with the unlock wins. -1 means either that nothing is needed or that no node
    // grants it.
    return found != nodes.end() ? static_cast<i32>(found - nodes.begin()) : -1;
}

i32 NetClient::points_for_level(i32 level) const {
    return static_cast<i32>(skills::points_for_level(saturate<u32>(level)));
}

}  // namespace brisvane

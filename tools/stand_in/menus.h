#pragma once

#include "net/kit.h"
#include "net/lobby.h"

namespace brisvane::stand_in {

/// Plain answers to the skills, lobby and party requests. Everybody shares one record and one profile.
class Menus {
public:
    /// None for any other request.
    std::vector<Bytes> on_request(Tag tag, Reader& in);

    const Progress& progress() const { return record.progress; }

private:
    /// Every edit learns skill `arg`, if it may be learned.
    void edit_skills(Reader& in);
    void set_preferences(Reader& in);

    SkillState record{.experience = 3200, .progress = {.level = 5}};
    Profile profile;
};

}  // namespace brisvane::stand_in

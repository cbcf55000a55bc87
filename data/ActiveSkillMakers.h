#pragma once

#include "data/FactoryTable.h"
#include "data/IActiveSkill.h"

#include <functional>
#include <memory>

namespace data {

// Makes the active skills the progress state caches. The battle registers its plain active
// skill and the kinds with their own class (10002, the guard summons) at start-up.
class ActiveSkillMakers final {
public:
    ActiveSkillMakers() = delete;

    static constexpr int SummonGuardId = 10002;
    using Maker = std::function<std::shared_ptr<IActiveSkill>(int id, int level)>;

    // The maker of every id without a kind of its own.
    static void setPlain(Maker maker);
    // SummonGuardId only.
    static FactoryTable<Maker>& kinds();
    // Null (logged) when no maker is registered for the id or the maker made nothing.
    static std::shared_ptr<IActiveSkill> make(int id, int level);
    static void clear();

private:
    static Maker& plain();
};

} // namespace data

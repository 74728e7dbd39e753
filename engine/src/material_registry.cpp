/*
 * Gives each distinct name a number and finds the Material behind a number. A new material is
 * appended and numbered by the table's new size, so number n sits at index n - 1 and 0 is free to
 * mean none. The two containers must change together.
 */
#include "material_registry.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "qx/qx.h"

namespace kelvo::qx {
namespace {

struct Registry {
    // A deque keeps Material pointers stable while the table grows.
    std::deque<Material> materials;
    std::unordered_map<std::string, int> numbers;
};

Registry& Table() {
    static Registry registry;
    return registry;
}

}  // namespace

int MaterialNumber(std::string_view name) {
    if (name.empty()) return 0;
    Registry& table = Table();
    const std::string key(name);
    if (auto found = table.numbers.find(key); found != table.numbers.end()) return found->second;
    table.materials.push_back(Material{.name = key});
    const int number = static_cast<int>(table.materials.size());
    table.numbers.emplace(key, number);
    return number;
}

int ExistingMaterialNumber(std::string_view name) {
    const Registry& table = Table();
    auto found = table.numbers.find(std::string(name));
    return found == table.numbers.end() ? 0 : found->second;
}

Material* FindMaterial(int number) {
    Registry& table = Table();
    if (number < 1 || number > static_cast<int>(table.materials.size())) return nullptr;
    return &table.materials[static_cast<size_t>(number - 1)];
}

int MaterialCount() {
    return static_cast<int>(Table().materials.size());
}

// Numbering starts again at 1, so numbers and Material pointers held from before must not be used
// afterwards.
void ClearMaterials() {
    Table().materials.clear();
    Table().numbers.clear();
}

}  // namespace kelvo::qx

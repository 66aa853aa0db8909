/*
 * Holds the conversions that take more than a cast or a block copy. Texts are converted string by
 * string, while a terrain mesh is written straight into five packed arrays, which are then handed
 * over in one Array.
 */
#include "godot/conversions.h"

namespace brisvane::godot {

std::vector<std::string> Conversion<Texts>::read(const void* value) {
    std::vector<std::string> texts;
    for (const StringElement& string : elements_of<StringElement>(SCRIPT.type, value)) {
        texts.push_back(read_string(&string));
    }
    return texts;
}

void Conversion<Texts>::write(void* value, const Texts& from) {
    const std::span<StringElement> strings = resized<StringElement>(SCRIPT.type, value, from.size());
    for (size_t i = 0; i < from.size(); ++i) write_string(&strings[i], from[i]);
}

void Conversion<TerrainMesh>::write(void* value, const TerrainMesh& from) {
    // The engine has no packed array of tangents, so each goes in as 4 floats, three of direction
    // and one of handedness.
    constexpr size_t FLOATS_PER_TANGENT = sizeof(TerrainMesh::Tangent) / sizeof(f32);
    const size_t count = from.vertex_count();
    Value arrays[] = {Value(Type::PackedVector3Array), Value(Type::PackedVector3Array), Value(Type::PackedFloat32Array),
                      Value(Type::PackedVector2Array), Value(Type::PackedInt32Array)};
    // These names refer to the elements of `arrays`, whose order is the order in which the script
    // finds them.
    auto& [vertices, normals, tangents, uvs, indices] = arrays;
    f32* tangent_floats = resized<f32>(Type::PackedFloat32Array, tangents.get(), count * FLOATS_PER_TANGENT).data();
    // This can throw for a vertex without a normal. The caller's value is reset only afterwards,
    // so it is then still as it was.
    from.write_to({.vertices = resized<Vec3>(Type::PackedVector3Array, vertices.get(), count),
                   .normals = resized<Vec3>(Type::PackedVector3Array, normals.get(), count),
                   .tangents = {reinterpret_cast<TerrainMesh::Tangent*>(tangent_floats), count},
                   .uvs = resized<Vec2>(Type::PackedVector2Array, uvs.get(), count),
                   .indices = resized<i32>(Type::PackedInt32Array, indices.get(), from.index_count())});

    // An Array is shared by reference, so one that the caller may still hold must not be filled.
    reset(Type::Array, value);
    const std::span<VariantElement> slots = resized<VariantElement>(Type::Array, value, std::size(arrays));
    for (size_t i = 0; i < slots.size(); ++i) arrays[i].copy_to_variant(&slots[i]);
}

}  // namespace brisvane::godot

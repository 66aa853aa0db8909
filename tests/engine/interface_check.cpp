// Holds our declarations of the engine's interface against the engine's own header. To compile is to pass.
#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "engine_sizes.h"
#include "gdextension_interface.h"
#include "godot/interface.h"
#include "sim/vec.h"

namespace brisvane::godot {
namespace {

/// Whether two types are passed alike: pointers as pointers, integers by their width, functions by their signatures.
template <class Ours, class Theirs>
constexpr bool ALIKE = std::is_pointer_v<Ours> == std::is_pointer_v<Theirs> && sizeof(Ours) == sizeof(Theirs);

// sizeof(void) is not valid in standard C++, so the general case cannot serve functions that
// return nothing.
template <>
constexpr bool ALIKE<void, void> = true;

// Takes a function apart and compares the result and each parameter in turn. A parameter that is
// itself a function pointer comes back to this case and is checked by its signature as well. Any
// other pointer is compared only as a pointer, whatever it points to, so structs passed by pointer
// need their own checks below. A different number of parameters does not compile, because the two
// packs are expanded together.
template <class OurResult, class... Ours, class TheirResult, class... Theirs>
constexpr bool ALIKE<OurResult (*)(Ours...), TheirResult (*)(Theirs...)> = ALIKE<OurResult, TheirResult> &&
                                                                           (ALIKE<Ours, Theirs> && ...);

// The second argument is the engine's name without its prefix: VARIANT_TYPE_NIL becomes
// GDEXTENSION_VARIANT_TYPE_NIL. The cast allows enums of two different types to be compared.
#define SAME_VALUE(ours, theirs) static_assert(static_cast<int>(ours) == GDEXTENSION_##theirs)
// Compares types only. It does not show that a pointer is loaded under the right name at run time.
#define SAME_FUNCTION(ours, theirs) static_assert(ALIKE<decltype(Interface::ours), GDExtensionInterface##theirs>)
// The member must have the same name on both sides. Both the place and the type are needed: two
// swapped fields of the same type differ only in their offsets, and a changed signature only in
// its type.
#define SAME_MEMBER(Ours, Theirs, member)                               \
    static_assert(offsetof(Ours, member) == offsetof(Theirs, member) && \
                  ALIKE<decltype(Ours::member), decltype(Theirs::member)>)

// These numbers cross to the engine as plain integers, so a wrong one would not fail to compile
// anywhere else; a value would just be taken for another type.
SAME_VALUE(Type::Nil, VARIANT_TYPE_NIL);
SAME_VALUE(Type::Bool, VARIANT_TYPE_BOOL);
SAME_VALUE(Type::Int, VARIANT_TYPE_INT);
SAME_VALUE(Type::Float, VARIANT_TYPE_FLOAT);
SAME_VALUE(Type::String, VARIANT_TYPE_STRING);
SAME_VALUE(Type::Vector3, VARIANT_TYPE_VECTOR3);
SAME_VALUE(Type::StringName, VARIANT_TYPE_STRING_NAME);
SAME_VALUE(Type::Array, VARIANT_TYPE_ARRAY);
SAME_VALUE(Type::PackedByteArray, VARIANT_TYPE_PACKED_BYTE_ARRAY);
SAME_VALUE(Type::PackedInt32Array, VARIANT_TYPE_PACKED_INT32_ARRAY);
SAME_VALUE(Type::PackedFloat32Array, VARIANT_TYPE_PACKED_FLOAT32_ARRAY);
SAME_VALUE(Type::PackedStringArray, VARIANT_TYPE_PACKED_STRING_ARRAY);
SAME_VALUE(Type::PackedVector2Array, VARIANT_TYPE_PACKED_VECTOR2_ARRAY);
SAME_VALUE(Type::PackedVector3Array, VARIANT_TYPE_PACKED_VECTOR3_ARRAY);
// Fails as soon as the engine's header gains or loses a type, even one that is not listed here.
SAME_VALUE(Type::Count, VARIANT_TYPE_VARIANT_MAX);
// The widths go along with the type of an argument or result, since Type::Int and Type::Float do
// not say how many bits the native side uses.
SAME_VALUE(Width::None, METHOD_ARGUMENT_METADATA_NONE);
SAME_VALUE(Width::Int32, METHOD_ARGUMENT_METADATA_INT_IS_INT32);
SAME_VALUE(Width::Int64, METHOD_ARGUMENT_METADATA_INT_IS_INT64);
SAME_VALUE(Width::Uint32, METHOD_ARGUMENT_METADATA_INT_IS_UINT32);
SAME_VALUE(Width::Float, METHOD_ARGUMENT_METADATA_REAL_IS_FLOAT);
SAME_VALUE(Width::Double, METHOD_ARGUMENT_METADATA_REAL_IS_DOUBLE);
SAME_VALUE(InitLevel::Scene, INITIALIZATION_SCENE);
SAME_VALUE(METHOD_NORMAL, METHOD_FLAG_NORMAL);
SAME_VALUE(METHOD_CONST, METHOD_FLAG_CONST);
// The engine's codes for why a call failed. They are written into CallError::error, whose layout
// is checked below.
SAME_VALUE(CallError::Ok, CALL_OK);
SAME_VALUE(CallError::InvalidMethod, CALL_ERROR_INVALID_METHOD);
SAME_VALUE(CallError::InvalidArgument, CALL_ERROR_INVALID_ARGUMENT);
SAME_VALUE(CallError::TooManyArguments, CALL_ERROR_TOO_MANY_ARGUMENTS);
SAME_VALUE(CallError::TooFewArguments, CALL_ERROR_TOO_FEW_ARGUMENTS);

// The sizes come from engine_sizes.h, because the interface header treats these values as opaque
// and gives none.
static_assert(VARIANT_BYTES == SIZE_OF_Variant);
// One buffer size serves all four types, so it must be that of the largest. Equality also reports
// a buffer that has become larger than needed.
static_assert(VALUE_BYTES ==
              std::max({SIZE_OF_StringName, SIZE_OF_Array, SIZE_OF_PackedByteArray, SIZE_OF_PackedStringArray}));
// A string is held as a single pointer. The vectors must match the engine's in size, or every
// element after the first in an array of them would be read from the wrong place.
static_assert(sizeof(void*) == SIZE_OF_String && sizeof(Vec2) == SIZE_OF_Vector2 && sizeof(Vec3) == SIZE_OF_Vector3);

// The size is compared along with the members, because a field added at the end would move none of
// the others.
static_assert(sizeof(CallError) == sizeof(GDExtensionCallError));
SAME_MEMBER(CallError, GDExtensionCallError, error);
SAME_MEMBER(CallError, GDExtensionCallError, argument);
SAME_MEMBER(CallError, GDExtensionCallError, expected);

static_assert(sizeof(PropertyInfo) == sizeof(GDExtensionPropertyInfo));
SAME_MEMBER(PropertyInfo, GDExtensionPropertyInfo, type);
SAME_MEMBER(PropertyInfo, GDExtensionPropertyInfo, name);
SAME_MEMBER(PropertyInfo, GDExtensionPropertyInfo, class_name);
SAME_MEMBER(PropertyInfo, GDExtensionPropertyInfo, hint);
SAME_MEMBER(PropertyInfo, GDExtensionPropertyInfo, hint_string);
SAME_MEMBER(PropertyInfo, GDExtensionPropertyInfo, usage);

// The engine reads this struct through a pointer when a method is registered, so a shifted field
// would be read as its neighbour. The functions in it are compared by signature, and the size
// covers what follows default_argument_count.
static_assert(sizeof(MethodInfo) == sizeof(GDExtensionClassMethodInfo));
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, name);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, method_userdata);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, call_func);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, ptrcall_func);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, method_flags);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, has_return_value);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, return_value_info);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, return_value_metadata);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, argument_count);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, arguments_info);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, arguments_metadata);
SAME_MEMBER(MethodInfo, GDExtensionClassMethodInfo, default_argument_count);

// Only the three members named here are compared one by one; for the rest of the struct the total
// size has to do. The 5 must agree with the 5 of the register function below, as the layout
// belongs to that version.
static_assert(sizeof(ClassInfo) == sizeof(GDExtensionClassCreationInfo5));
SAME_MEMBER(ClassInfo, GDExtensionClassCreationInfo5, is_exposed);
SAME_MEMBER(ClassInfo, GDExtensionClassCreationInfo5, create_instance_func);
SAME_MEMBER(ClassInfo, GDExtensionClassCreationInfo5, free_instance_func);

// A field between the level and initialize is not named here, but the offset of initialize would
// show a change in its size.
static_assert(sizeof(Initialization) == sizeof(GDExtensionInitialization));
SAME_MEMBER(Initialization, GDExtensionInitialization, minimum_initialization_level);
SAME_MEMBER(Initialization, GDExtensionInitialization, initialize);
SAME_MEMBER(Initialization, GDExtensionInitialization, deinitialize);

// These three types are not members of Interface, so SAME_FUNCTION cannot reach them and they are
// compared directly.
static_assert(ALIKE<GetProcAddress, GDExtensionInterfaceGetProcAddress>);
static_assert(ALIKE<ElementAccess, GDExtensionInterfacePackedByteArrayOperatorIndex>);
static_assert(ALIKE<ConstElementAccess, GDExtensionInterfacePackedByteArrayOperatorIndexConst>);

// Interface consists of function pointers alone, all of one size, so its size gives their number.
// When a function is added, change the 23 and add its line together; the count cannot tell which
// line is absent.
static_assert(sizeof(Interface) == 23 * sizeof(AnyFunction), "a new function needs a line below");
SAME_FUNCTION(print_error, PrintError);
SAME_FUNCTION(print_warning, PrintWarning);
SAME_FUNCTION(variant_construct, VariantConstruct);
SAME_FUNCTION(variant_destroy, VariantDestroy);
SAME_FUNCTION(variant_get_type, VariantGetType);
SAME_FUNCTION(variant_get_type_name, VariantGetTypeName);
SAME_FUNCTION(variant_can_convert_strict, VariantCanConvertStrict);
SAME_FUNCTION(get_variant_from_type_constructor, GetVariantFromTypeConstructor);
SAME_FUNCTION(get_variant_to_type_constructor, GetVariantToTypeConstructor);
SAME_FUNCTION(variant_get_ptr_constructor, VariantGetPtrConstructor);
SAME_FUNCTION(variant_get_ptr_destructor, VariantGetPtrDestructor);
SAME_FUNCTION(variant_get_ptr_builtin_method, VariantGetPtrBuiltinMethod);
SAME_FUNCTION(variant_get_ptr_utility_function, VariantGetPtrUtilityFunction);
// The name says what encoding the engine expects: text goes in as UTF-32 with a length and, in the
// next line, comes out as UTF-8.
SAME_FUNCTION(string_new_with_utf32_chars_and_len, StringNewWithUtf32CharsAndLen);
SAME_FUNCTION(string_to_utf8_chars, StringToUtf8Chars);
SAME_FUNCTION(string_name_new_with_latin1_chars, StringNameNewWithLatin1Chars);
SAME_FUNCTION(object_set_instance, ObjectSetInstance);
SAME_FUNCTION(object_method_bind_ptrcall, ObjectMethodBindPtrcall);
// The trailing number belongs to the engine's name for a revised function. The unnumbered or older
// one is a different function, so our member carries the number too.
SAME_FUNCTION(classdb_construct_object2, ClassdbConstructObject2);
SAME_FUNCTION(classdb_get_method_bind, ClassdbGetMethodBind);
// The class info is passed by pointer, which ALIKE does not look behind. This line therefore
// relies on the ClassInfo checks above, and the method registration below on those of MethodInfo.
SAME_FUNCTION(classdb_register_extension_class5, ClassdbRegisterExtensionClass5);
SAME_FUNCTION(classdb_register_extension_class_method, ClassdbRegisterExtensionClassMethod);
SAME_FUNCTION(classdb_unregister_extension_class, ClassdbUnregisterExtensionClass);

}  // namespace
}  // namespace brisvane::godot

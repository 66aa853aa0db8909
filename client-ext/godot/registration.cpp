/*
 * Registers `NetClient` and its methods with the engine's class database, and takes them out
 * again. Registering the class hands over the callbacks that create and free an instance; after
 * that, `add_all_methods` is given `registry`, which stores a `Method` record for each added
 * method and describes it to the engine. The engine keeps pointers to those records, so they live
 * in a namespace-level list and are dropped only after the class is unregistered.
 */
#include "godot/registration.h"

#include <list>

#include "base/text.h"
#include "client/log.h"
#include "client/method_table.h"
#include "godot/method.h"

namespace brisvane::godot {
namespace {

constexpr const char* BASE_CLASS_NAME = "Node";

/// The engine copies a description when it is registered. Until then, this keeps the texts that it points to.
class Description {
public:
    void* name(const char* ascii) { return names.emplace_back(ascii).get(); }

    PropertyInfo property(const char* property_name, Type type) {
        constexpr u32 DEFAULT_USAGE = 6;
        return {type, name(property_name), name(""), 0, no_hint.get(), DEFAULT_USAGE};
    }

private:
    // A list, because its elements stay where they are as more are added, so a pointer that `name`
    // gave out earlier stays valid.
    std::list<StringName> names;
    Value no_hint{Type::String};
};

// `method` must outlive the registration, since its address goes along as the userdata. Everything
// else that `info` points to is local and needs to last only for the call.
void register_method(Method& method) {
    Description description;
    PropertyInfo result = description.property("", method.result.type);
    std::vector<PropertyInfo> parameters;
    std::vector<Width> widths;
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        parameters.push_back(description.property(method.parameter_names[i], method.parameters[i].type));
        widths.push_back(method.parameters[i].width);
    }
    // Built after the loop, because a growing vector may move its elements and leave `data()`
    // pointing at the old ones.
    const MethodInfo info{.name = description.name(method.name),
                          .method_userdata = &method,
                          .call_func = Method::variant_call,
                          .ptrcall_func = method.pointer_call,
                          .method_flags = method.is_const ? METHOD_NORMAL | METHOD_CONST : METHOD_NORMAL,
                          .has_return_value = method.result.type != Type::Nil,
                          .return_value_info = &result,
                          .return_value_metadata = method.result.width,
                          .argument_count = static_cast<u32>(parameters.size()),
                          .arguments_info = parameters.data(),
                          .arguments_metadata = widths.data()};
    engine.classdb_register_extension_class_method(engine.library, description.name(CLASS_NAME), &info);
}

struct MethodRegistry {
    template <auto Function, class... Names>
    void add(const char* name, Names... parameter_names) {
        // `emplace_back` answers the record inside the list, so the address that gets registered
        // is the lasting one.
        register_method(methods.emplace_back(BindingOf<Function>::describe(name, parameter_names...)));
    }

    /// The engine holds their addresses.
    std::list<Method> methods;
};

MethodRegistry registry;

/// The last step of constructing an engine object, which the engine leaves to whoever made it.
void notify_postinitialize(void* object) {
    // Looked up on the first call and reused by later ones.
    static const void* const NOTIFICATION =
        engine.classdb_get_method_bind(StringName("Object").get(), StringName("notification").get(), NOTIFICATION_HASH);
    const i64 postinitialize = 0;
    const Bool reversed = false;
    const void* const args[] = {&postinitialize, &reversed};
    engine.object_method_bind_ptrcall(NOTIFICATION, object, args, nullptr);
}

void* create_instance(void*, Bool notify) noexcept {
    try {
        auto* client = new NetClient;
        void* object = engine.classdb_construct_object2(StringName(BASE_CLASS_NAME).get());
        // From here the engine's object carries `client`, and hands it back to `free_instance` for
        // deletion.
        engine.object_set_instance(object, StringName(CLASS_NAME).get(), client);
        // Comes after the instance is attached, so that the notification finds a complete object.
        if (notify) notify_postinitialize(object);
        return object;
    } catch (const std::exception& reason) {
        log::error(concat(CLASS_NAME, ".new: ", reason.what()));
        return nullptr;
    }
}

void free_instance(void*, void* instance) noexcept { delete static_cast<NetClient*>(instance); }

}  // namespace

void register_net_client() {
    const ClassInfo info{
        .is_exposed = true, .create_instance_func = create_instance, .free_instance_func = free_instance};
    engine.classdb_register_extension_class5(engine.library, StringName(CLASS_NAME).get(),
                                             StringName(BASE_CLASS_NAME).get(), &info);
    // The class has to be registered first, because each method is registered under its name.
    add_all_methods(registry);
}

void unregister_net_client() {
    engine.classdb_unregister_extension_class(engine.library, StringName(CLASS_NAME).get());
    registry.methods.clear();
}

}  // namespace brisvane::godot

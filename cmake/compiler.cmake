set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Everything ends up in a shared library that exports one function and drops what it does not use.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_compile_options(-ffunction-sections -fdata-sections)

# The server must get the same bits: one rounding per operation, and no double in an f32 expression.
add_compile_options(-ffp-contract=off -Wdouble-promotion)
# These two change no result. They let the compiler vectorise loops with a square root or a choice in them.
add_compile_options(-fno-math-errno -fno-trapping-math)

add_compile_options(-Wall -Wextra -Wpedantic -Wfloat-conversion -Wno-missing-field-initializers)

# Log lines name their source file relative to the project.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

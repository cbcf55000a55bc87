#pragma once

#include <stdexcept>
#include <string>

namespace library {

// A resource path that no content list entry holds (or that its bundle lacks).
class MissingResourceError : public std::runtime_error {
public:
    explicit MissingResourceError(const std::string& path)
        : std::runtime_error("no asset with the path " + path) {}
};

// A bundle file that could not be opened or an asset in it that could not be decoded.
class BundleLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The default configuration names no usable content source ("cdnPath"); the message names the key.
class ContentSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace library

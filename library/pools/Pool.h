#pragma once

namespace library {

// The contract of a pool of T.
template <class T>
class Pool {
public:
    virtual ~Pool() = default;
    virtual T Get() = 0;
    virtual void Put(T t) = 0;
    // `destroy` asks for the pooled elements to be destroyed.
    virtual void Clear(bool destroy) = 0;
};

} // namespace library

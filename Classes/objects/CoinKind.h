#pragma once
// What the hero reads from a coin he picks up: its coin type, which sets its worth.
// CoinNode implements it, so the hero need not know the item classes.
class CoinKind {
public:
    virtual int getCoinType() const = 0;

protected:
    ~CoinKind() = default;
};

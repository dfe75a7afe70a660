/*
 * Supplies the density 320 pair of slider skin and data tip, whose constructors only pass the
 * number on to their bases.
 */
#pragma once

#include "skins/CustomHSliderSkin.h"

namespace skins {

class CustomHSliderSkin320InnerClass0 : public CustomHSliderSkinInnerClass0
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin320InnerClass0(QObject *parent = nullptr) : CustomHSliderSkinInnerClass0(320, parent) {}
};

class CustomHSliderSkin320 : public CustomHSliderSkin
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin320(QObject *parent = nullptr) : CustomHSliderSkin(320, parent) {}

protected:
    CustomHSliderSkinInnerClass0 *nouveauDataTip(QObject *parent) const override
    {
        // Called by dataTip() in the base class, which then sets the tip's ownership, selector and
        // host.
        return new CustomHSliderSkin320InnerClass0(parent);
    }
};

} // namespace skins

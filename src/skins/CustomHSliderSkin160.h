/*
 * Fixes density 160 for the slider skin and for the data tip it creates, adding no behaviour to
 * their bases.
 */
#pragma once

#include "skins/CustomHSliderSkin.h"

namespace skins {

class CustomHSliderSkin160InnerClass0 : public CustomHSliderSkinInnerClass0
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin160InnerClass0(QObject *parent = nullptr) : CustomHSliderSkinInnerClass0(160, parent) {}
};

class CustomHSliderSkin160 : public CustomHSliderSkin
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin160(QObject *parent = nullptr) : CustomHSliderSkin(160, parent) {}

protected:
    CustomHSliderSkinInnerClass0 *nouveauDataTip(QObject *parent) const override
    {
        // This override keeps the tip in the skin's own density; the parent received owns it.
        return new CustomHSliderSkin160InnerClass0(parent);
    }
};

} // namespace skins

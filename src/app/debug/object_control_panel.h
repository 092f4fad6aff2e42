#pragma once

#include "mapping/mapping_row.h"
#include "stage/sprite.h"

namespace a320 {

class ComboBox;

/// A floating window in which a developer picks any screen object and commands it by hand.
class ObjectControlPanel : public Sprite {
public:
    using Execute = std::function<void(const QString& screen, const QString& object,
                                       const QString& method, const QString& value)>;

    /// Lists the objects that an aircraft of that variant has.
    ObjectControlPanel(MappingTable& screens, QString variant, Execute execute);

    /// As near to that point as leaves the window wholly on the stage.
    void placeNear(QPointF point);

    /// Each is empty while its list shows its prompt.
    QString selectedTypeStr() const;
    QString selectedControllableObjectStr() const;
    QString method() const;
    QString val() const;

    /// Each picks the first item with that label, or else the first of its list.
    void setSelectedTypeStr(const QString& label);
    void setSelectedControllableObjectStr(const QString& label);
    void setMethod(const QString& label);
    void setVal(const QString& text);

private:
    void initialise();
    void listScreens();
    void onScreenChosen();
    void onObjectChosen();
    QRectF dragLimits() const;
    ComboBox& screenList() const;
    ComboBox& objectList() const;
    ComboBox& methodList() const;

    MappingTable& screens_;
    QString variant_;
    Execute execute_;
    /// In the order of the screen list.
    std::vector<const MappingEntry*> entries_;
};

} // namespace a320

/*
 * Holds the fixed table that ties each panel id to a function that builds the panel and to its
 * place on the flight desk. The panel manager walks the table through panelClasses(): its
 * constructor registers the rows that have a function, and its look-ups of ids and positions read
 * the rows directly. No panel is built here; that waits until the manager calls the function with
 * the shared context.
 */
#include "panels/panel_classes.h"

#include "panels/glareshield/attention_getters_panel.h"
#include "panels/glareshield/efis_panel.h"
#include "panels/glareshield/fcu_panel.h"
#include "panels/instruments/clock_panel.h"
#include "panels/instruments/gear_ind_terr_panel.h"
#include "panels/instruments/gear_lever_panel.h"
#include "panels/overhead/centre_panels.h"
#include "panels/overhead/elec_panel.h"
#include "panels/overhead/side_panels.h"
#include "panels/panel_manager.h"
#include "panels/pedestal/acp_rmp_panel.h"
#include "panels/pedestal/ecam_switching_panel.h"
#include "panels/pedestal/pedestal_panels.h"

namespace a320 {
namespace {

// Each instance is a plain function of one signature, so that classes with nothing in common but
// their base fit the same pointer in the table. `Kind` has to derive from Panel and take the
// context alone in a public constructor.
template <typename Kind>
std::unique_ptr<Panel> make(PanelContext& context) {
    return std::make_unique<Kind>(context);
}

// The order of the rows is the order of PanelManager::panelIds(). An id should stand here once: of
// two equal rows, positionOf() would take the first position, while registration would keep the
// last function. Two ids may share a class, as ACP_RMP_1 and ACP_RMP_2 do: each gets an instance
// of its own, at (381, 281) and (397, 281). A row without a function still gives its id and
// position, but the panel cannot be opened until a factory is registered for it.
constexpr PanelClass PANEL_CLASSES[] = {
    // Overhead
    {PanelManager::ADIRS, make<AdirsPanel>, {372, 237}},
    {PanelManager::FLT_CTL_1, make<FCtl1Panel>, {388, 358}},
    {PanelManager::EVAC, make<EvacPanel>, {398, 385}},
    {PanelManager::EMER_ELEC, make<EmerElecPwrPanel>, {389, 406}},
    {PanelManager::GPWS, make<GpwsPanel>, {412, 385}},
    {PanelManager::RCDR, make<RcdrPanel>, {411, 384}},
    {PanelManager::OXYGEN, make<OxygenPanel>, {428, 352}},
    {PanelManager::CALLS, make<CallsPanel>, {402, 351}},
    {PanelManager::RAIN_1, make<Rain1Panel>, {424, 338}},
    {PanelManager::FIRE, make<FirePanel>, {248, 390}},
    {PanelManager::HYD, make<HydPanel>, {251, 351}},
    {PanelManager::FUEL, make<FuelPanel>, {246, 339}},
    {PanelManager::ELEC, make<ElecPanel>, {249, 337}},
    {PanelManager::AIR_COND, make<AirCondPanel>, {247, 333}},
    {PanelManager::SERVICES, make<ServicesPanel>, {246, 333}},
    {PanelManager::FLT_CTL_2, make<FCtl2Panel>, {627, 384}},
    {PanelManager::CARGO_SMOKE, make<CargoSmokePanel>, {628, 338}},
    {PanelManager::VENTILATION, make<VentilationPanel>, {628, 338}},
    {PanelManager::ENG, make<EngPanel>, {628, 338}},
    {PanelManager::RAIN_2, make<Rain2Panel>, {628, 338}},
    {PanelManager::AUDIO_SWITCHING, make<AudioSwitchingPanel>, {513, 226}},
    // Glareshield and main instrument panel
    {PanelManager::ATTENTION_GETTERS, make<AttentionGettersPanel>, {620, 241}},
    {PanelManager::CAPT_EFIS, make<CaptEfisPanel>, {421, 360}},
    {PanelManager::FCU, make<FcuPanel>, {247, 407}},
    {PanelManager::FO_EFIS, make<FoEfisPanel>, {367, 407}},
    {PanelManager::GEAR_IND_TERR, make<GearIndTerrPanel>, {389, 406}},
    {PanelManager::CLOCK, make<ClockPanel>, {537, 282}},
    {PanelManager::GEAR_LEVER, make<GearLeverPanel>, {607, 306}},
    // Pedestal
    {PanelManager::ACP_RMP_1, make<AcpRmp1Panel>, {381, 281}},
    {PanelManager::ACP_RMP_2, make<AcpRmp1Panel>, {397, 281}},
    {PanelManager::ACP_RMP_3, make<AcpRmp3Panel>, {558, 234}},
    {PanelManager::ECAM_SWITCHING, make<EcamSwitchingPanel>, {455, 284}},
    {PanelManager::EIS_SWITCHING, make<DmcSwitchingPanel>, {401, 523}},
    {PanelManager::ENG_MASTER_SWITCHES, make<EngMasterSwitchesPanel>, {557, 491}},
    {PanelManager::FLAP_LEVER, make<FlapLeverPanel>, {423, 381}},
    {PanelManager::FMGC, nullptr, {190, 102}}, // The MCDU registers its own class.
    {PanelManager::LIGHTING_1, make<Lighting1Panel>, {372, 338}},
    {PanelManager::LIGHTING_2, make<Lighting2Panel>, {384, 328}},
    {PanelManager::PARK_BRAKE, make<ParkBrakePanel>, {548, 527}},
    {PanelManager::RUDDER_TRIM, make<RudderTrimPanel>, {558, 517}},
    {PanelManager::SPEED_BRAKES, make<SpeedBrakesPanel>, {408, 368}},
    {PanelManager::THRUST_LEVERS, make<ThrustLeversPanel>, {349, 304}},
    {PanelManager::TRANSPONDER, make<TransponderPanel>, {473, 352}},
    {PanelManager::WX_RADAR, make<WxRadarPanel>, {372, 383}},
};

} // namespace

// The span views the constant table itself, so it stays valid for the whole run and callers may
// keep it.
std::span<const PanelClass> panelClasses() {
    return PANEL_CLASSES;
}

} // namespace a320

"""One plan for each map. A plan's opening description becomes the header of its text."""

from plans import (caspian_refinery, halden_bay_depot, kennick_rail_yard, kolva_ridge, murk_front, soroka_yard,
                   tarnholm_terminus, vesna_crossing)

PLANS = [module.plan for module in (caspian_refinery, tarnholm_terminus, kennick_rail_yard, halden_bay_depot,
                                    vesna_crossing, kolva_ridge, murk_front, soroka_yard)]

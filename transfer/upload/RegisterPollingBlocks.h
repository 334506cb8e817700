#pragma once

class _Varbex;
struct Declara_Quorvex;

// Hands the template's polling blocks to the control in their order, so that the control's poll
// block k is polling block k of the template (an upload names a retried block by it). Each block
// polls with its mode as its poll group, for the slave SlaveNumber. A list that was never sized,
// or a failure of the control, ends the registration there: the exception passes to the caller.
void PRO_Register_Polling_Blocks(const Declara_Quorvex &Declara, _Varbex &Varbex);

% =====================================================================
% COORDENAÇÃO
%
% Dois SNs, dois SADJs ou dois SVs ligados por uma conjunção formam um
% sintagma do mesmo tipo, com a conjunção (conj) entre eles. Cada tipo
% de sintagma define a sua forma simples (sn_simples, sadj_simples,
% sv_simples); aqui estão sn//3, sadj//3 e sv//3, que os outros usam.
%
%   sn(SN1, conj(e), SN2)    sadj(SADJ1, conj(e), SADJ2)    sv(SV1, conj(e), SV2)
%
%   "eu e você"          -> sn,[sn,[pro,[eu]] conj,[e] sn,[pro,[você]]]
%   "ele chegou e dormiu" -> sv,[sv,[v,[chegou]] conj,[e] sv,[v,[dormiu]]]
% =====================================================================

% ---------------------------------------------------------------------
% SNs coordenados: o SN é plural; a pessoa é a menor das duas ("eu e
% você" pede "nós"); o gênero é masculino se um dos dois o for.
%
%   "o menino e a menina brincam"
%       -> sn,[sn,[det,[o] n,[menino]] conj,[e] sn,[det,[a] n,[menina]]]
%   "eu gosto de arroz e feijão"
%       -> sp,[p,[de] sn,[sn,[n,[arroz]] conj,[e] sn,[n,[feijão]]]]
% ---------------------------------------------------------------------

sn(SN, Concordancia, Funcao) -->
    sn_um(Primeiro, Concordancia1, Funcao),
    sn_coordenado(Primeiro, Concordancia1, Funcao, SN, Concordancia).

% Um SN sem coordenação: com nome (sn_simples), sem ele (sn_sem_nome,
% "a minha"; relativa_sem_nome, "o que eu disse", "quem chegou"), e
% talvez com o segundo termo de uma comparação depois de "mais", "menos"
% ou "tanto" ("mais dinheiro do que ele").
sn_um(SN, Concordancia, Funcao) -->
    sn_simples(SN0, Concordancia, Funcao),
    comparacao_nominal(SN0, SN).
sn_um(SN, Concordancia, Funcao) -->
    sn_sem_nome(SN, Concordancia, Funcao).
sn_um(SN, Concordancia, Funcao) -->
    relativa_sem_nome(SN, Concordancia, Funcao).

sn_coordenado(SN, Concordancia, _, SN, Concordancia) -->
    [].
sn_coordenado(Primeiro, c(Genero1, _, Pessoa1), Funcao,
              sn(Primeiro, conj(Conjuncao), Segundo), c(Genero, pl, Pessoa)) -->
    { Funcao \== adjunto },
    conjuncao(Conjuncao, [e, ou]),
    sn_um(Segundo, c(Genero2, _, Pessoa2), Funcao),
    { genero_coordenado(Genero1, Genero2, Genero),
      Pessoa is min(Pessoa1, Pessoa2) }.

genero_coordenado(Genero1, Genero2, Genero) :-
    (   ( Genero1 == m ; Genero2 == m )
    ->  Genero = m
    ;   Genero1 == f, Genero2 == f
    ->  Genero = f
    ;   true
    ).

% ---------------------------------------------------------------------
% SADJs coordenados, ambos concordando com o mesmo nome ou sujeito.
%
%   "a casa é grande e bonita"
%       -> sv,[vl,[é] sadj,[sadj,[adj,[grande]] conj,[e] sadj,[adj,[bonita]]]]
%   "um homem pobre mas feliz"
%       -> sn,[det,[um] n,[homem] sadj,[sadj,[adj,[pobre]] conj,[mas] sadj,[adj,[feliz]]]]
% ---------------------------------------------------------------------

sadj(SADJ, Genero, Numero) -->
    sadj_simples(Primeiro, Genero, Numero),
    sadj_coordenado(Primeiro, Genero, Numero, SADJ).

sadj_coordenado(SADJ, _, _, SADJ) -->
    [].
sadj_coordenado(Primeiro, Genero, Numero, sadj(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou, mas]),
    sadj_simples(Segundo, Genero, Numero).

% ---------------------------------------------------------------------
% SVs coordenados com o mesmo sujeito; cada um concorda com ele.
%
%   "ele chegou e dormiu"
%       -> sv,[sv,[v,[chegou]] conj,[e] sv,[v,[dormiu]]]
%   "ela comprou pão mas não comeu"
%       -> sv,[sv,[v,[comprou] sn,[n,[pão]]] conj,[mas] sv,[adv,[não] v,[comeu]]]
% ---------------------------------------------------------------------

sv(SV, Concordancia, Presenca) -->
    sv_simples(Primeiro, Concordancia, Presenca),
    sv_coordenado(Primeiro, Concordancia, Presenca, SV).

sv_coordenado(SV, _, _, SV) -->
    [].
sv_coordenado(Primeiro, Concordancia, Presenca, sv(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou, mas]),
    sv_simples(Segundo, Concordancia, Presenca).

conjuncao(Forma, Permitidas) -->
    [Forma],
    { memberchk(Forma, Permitidas) }.
